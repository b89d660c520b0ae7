/*
 * Turns a read refusal into the words of a message, and finds a file's refusal by trying to open
 * it through OemPath.
 */
#include "shell/read_refusal_text.h"

#include "platform/oem_path.h"

std::string ReadRefusalText(ReadRefusal refusal)
{
    switch (refusal) {
    case ReadRefusal::None:
        return {};
    case ReadRefusal::Missing:
        return "NON Esiste";
    case ReadRefusal::NoPermission:
        return "NON Puo` Essere Letto: Permesso di Lettura NEGATO";
    case ReadRefusal::NotRegular:
        return "NON e` un File Regolare";
    case ReadRefusal::Failed:
        // Failed leaves the switch and uses the generic text after it, which also covers any value
        // the cases do not name.
        break;
    }
    return "NON Puo` Essere Letto";
}

ReadRefusal ReadRefusalOf(const std::string& file)
{
    return ReadableFile(OemPath(file)).Refusal();
}
