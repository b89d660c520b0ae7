#include "platform/file_bytes.h"

#include <filesystem>
#include <system_error>

#include "platform/oem_path.h"

namespace {

// A name the system gave, for a message; a character that code page 437
// lacks shows as its UTF-8 bytes.
std::string OemName(const std::filesystem::path& path)
{
    return OemFromPath(path).value_or(path.string());
}

}  // namespace

FileWrite WriteFileBytes(const std::string& file, const std::string& bytes, FileWriteReport* report,
                         ReplaceOptions options)
{
    FileReplacement replacement(OemPath(file), options);
    replacement.Write(bytes);
    const FileWrite result = replacement.Commit();
    if (report) {
        report->Error = replacement.ErrorNumber();
        if (result == FileWrite::FolderNotWritable) {
            std::error_code ec;
            const std::filesystem::path folder = std::filesystem::absolute(replacement.Target().parent_path(), ec);
            report->Folder = OemName(ec ? replacement.Target().parent_path() : folder);
        }
        report->RecoveryCopy = OemName(replacement.RecoveryCopy());
    }
    return result;
}
