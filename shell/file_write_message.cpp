#include "shell/file_write_message.h"

std::string FileWriteMessage(const std::string& file, FileWrite status, const FileWriteReport& report)
{
    switch (status) {
    case FileWrite::WriteProtected:
        return "File: " + file + " Protetto da Scrittura: NON Scritto!";
    case FileWrite::FolderNotWritable:
        return "Cartella: " + report.Folder + " Protetta da Scrittura: File: " + file + " NON Scritto!";
    case FileWrite::RecoveryCopyKept:
        return "Scrittura del File: " + file +
               " Interrotta: il File e` Incompleto!\rIl Nuovo Contenuto Intero e` nel File: " + report.RecoveryCopy;
    default:
        return "Scrittura del File: " + file + " NON Riuscita!";
    }
}
