/*
 * Turns the outcome of a file write into the message the user sees, naming the file and, where the
 * status needs it, the folder or the recovery copy taken from the report.
 */
#include "shell/file_write_message.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "platform/oem_path.h"

namespace {

// The system's limits are on the bytes of the name it is given: each folder
// and the file itself at most NAME_MAX, the whole name less than PATH_MAX.
std::string TooLongMessage(const std::string& file)
{
    // Each part of the name as OemPath yields it is measured in the bytes of its native form; if
    // no part passes NAME_MAX, the whole name is blamed.
    std::size_t longestPart = 0;
    for (const auto& part : OemPath(file))
        longestPart = std::max(longestPart, part.native().size());
    const std::string limit = longestPart > NAME_MAX
                                  ? "una Parte ha piu` di " + std::to_string(NAME_MAX) + " Caratteri"
                                  : "piu` di " + std::to_string(PATH_MAX - 1) + " Caratteri";
    return "Nome File: " + file + " Troppo Lungo (" + limit + "): NON Scritto!";
}

}  // namespace

std::string FileWriteMessage(const std::string& file, FileWrite status, const FileWriteReport& report)
{
    switch (status) {
    case FileWrite::NotRegular:
        return "File: " + file + " NON e` un File Regolare: NON Scritto!";
    case FileWrite::NameTooLong:
        return TooLongMessage(file);
    case FileWrite::WriteProtected:
        return "File: " + file + " Protetto da Scrittura: NON Scritto!";
    case FileWrite::FolderNotWritable:
        return "Cartella: " + report.Folder + " Protetta da Scrittura: File: " + file + " NON Scritto!";
    case FileWrite::RecoveryCopyKept:
        // The file itself was left part written, so the message points to the recovery copy that
        // holds the whole new content.
        return "Scrittura del File: " + file +
               " Interrotta: il File e` Incompleto!\rIl Nuovo Contenuto Intero e` nel File: " + report.RecoveryCopy;
    // Every other status, BadName included, gets this generic failure message.
    default:
        return "Scrittura del File: " + file + " NON Riuscita!";
    }
}
