#include "shell/path_words.h"

#include <string_view>

namespace {

constexpr const char* kSeparators = "/\\";

std::string_view TrimBlanks(std::string_view s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string FileNameOnly(const std::string& path)
{
    const auto sep = path.find_last_of(kSeparators);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

void SplitPath(const std::string& path, std::string& dir, std::string& name, std::string& ext)
{
    const std::string_view s = TrimBlanks(path);
    auto q = s.find_last_of(kSeparators);
    if (q == std::string_view::npos)
        q = s.find_last_of(':');
    const size_t nameStart = q == std::string_view::npos ? 0 : q + 1;
    std::string_view last = s.substr(nameStart);
    ext.clear();
    if (const auto dot = last.find_last_of('.'); dot != std::string_view::npos) {
        ext = last.substr(dot + 1);
        last = last.substr(0, dot);
    }
    dir = s.substr(0, nameStart);
    name = last;
}

std::string FileDirectory(const std::string& path)
{
    std::string dir, name, ext;
    SplitPath(path, dir, name, ext);
    if (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\'))
        dir.pop_back();
    return dir;
}

void SplitWords(const std::string& line, std::vector<std::string>& words, int& n)
{
    words.clear();
    words.emplace_back();
    std::string_view s = TrimBlanks(line);
    do {
        const auto blank = s.find(' ');
        words.emplace_back(s.substr(0, blank));
        s = blank == std::string_view::npos ? std::string_view{} : TrimBlanks(s.substr(blank));
    } while (!s.empty());
    n = static_cast<int>(words.size()) - 1;
}
