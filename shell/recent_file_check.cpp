/*
 * Checks a recent-file name before it is read and warns the user, with a reason, when the file
 * cannot be opened.
 */
#include "shell/recent_file_check.h"

#include "shell/message_box.h"
#include "shell/read_refusal_text.h"

bool RecentFileReadable(MessageBox& box, const ProgramWindow& caller, const std::string& title,
                        const std::string& file)
{
    const ReadRefusal refusal = ReadRefusalOf(file);
    if (refusal == ReadRefusal::None)
        return true;
    // A missing file gets its own wording, "NON Esistente", in place of the shared "NON Esiste";
    // every other refusal uses the shared text.
    const std::string reason = refusal == ReadRefusal::Missing ? "NON Esistente" : ReadRefusalText(refusal);
    WarnContinue(box, &caller, title, "FILE " + file + " " + reason + "!");
    return false;
}
