#include "platform/file_bytes.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/oem_path.h"

FileWrite WriteFileBytes(const std::string& file, const std::string& bytes, int* errorNumber)
{
    const auto fail = [&](FileWrite result, int number) {
        if (errorNumber)
            *errorNumber = number;
        return result;
    };
    const auto path = OemPath(file);
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return fail(FileWrite::OpenFailed, errno);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out.fail())
        return fail(FileWrite::WriteFailed, errno);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return fail(FileWrite::WriteFailed, ec.value());
    if (size != bytes.size())
        return fail(FileWrite::WriteFailed, 0);
    return fail(FileWrite::Ok, 0);
}
