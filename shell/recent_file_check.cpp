#include "shell/recent_file_check.h"

#include <filesystem>
#include <system_error>

#include "platform/oem_path.h"
#include "shell/message_box.h"

bool RecentFileExists(MessageBox& box, const ProgramWindow& caller, const std::string& title,
                      const std::string& file)
{
    std::error_code ec;
    const auto status = std::filesystem::status(OemPath(file), ec);
    if (status.type() != std::filesystem::file_type::not_found)
        return true;
    WarnContinue(box, &caller, title, "FILE " + file + " NON Esistente!");
    return false;
}
