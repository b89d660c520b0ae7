#include "platform/file_bytes.h"

#include "platform/oem_path.h"

FileWrite WriteFileBytes(const std::string& file, const std::string& bytes, int* errorNumber,
                         ReplaceOptions options)
{
    FileReplacement replacement(OemPath(file), options);
    replacement.Write(bytes);
    const FileWrite result = replacement.Commit();
    if (errorNumber)
        *errorNumber = replacement.ErrorNumber();
    return result;
}
