#include "platform/file_lines.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/oem_path.h"

std::vector<std::string> SplitFileLines(const std::string& text)
{
    std::vector<std::string> lines(1);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        std::size_t end = lf;
        if (end > start && text[end - 1] == '\r')
            --end;
        lines.push_back(text.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

std::vector<std::string> ReadFileLines(const std::string& file)
{
    std::ifstream in(OemPath(file), std::ios::binary);
    if (!in)
        return std::vector<std::string>(1);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return SplitFileLines(text);
}

std::optional<std::vector<std::string>> TryReadFileLines(const std::string& file)
{
    const std::filesystem::path path = OemPath(file);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return SplitFileLines(text);
}
