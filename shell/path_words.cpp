/*
 * Path and word helpers built on plain character searches. SplitPath does the splitting that
 * FileDirectory reuses, and WithExtension relies on FileNameOnly; none of them touch the file
 * system.
 */
#include "shell/path_words.h"

#include "shell/trim_blanks.h"

namespace {

constexpr const char* kSeparators = "/\\";

}  // namespace

std::string FileNameOnly(const std::string& path)
{
    const auto sep = path.find_last_of(kSeparators);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

void SplitPath(const std::string& path, std::string& dir, std::string& name, std::string& ext)
{
    const std::string s = TrimBlanks(path);
    auto q = s.find_last_of(kSeparators);
    // The colon is looked for only when there is no slash; "C:prova" gives dir "C:" and name
    // "prova".
    if (q == std::string::npos)
        q = s.find_last_of(':');
    const size_t nameStart = q == std::string::npos ? 0 : q + 1;
    dir = s.substr(0, nameStart);
    name = s.substr(nameStart);
    ext.clear();
    // The dot is sought only in the name, so a dot in a directory does not count: "a.b/c" has no
    // ext, and "arch.tar.gz" gives name "arch.tar" with ext "gz".
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos) {
        ext = name.substr(dot + 1);
        name.erase(dot);
    }
}

std::string WithExtension(const std::string& path, const std::string& ext)
{
    // Any dot counts, even a leading one, so "x.dat" and ".profile" come back unchanged.
    if (FileNameOnly(path).find('.') != std::string::npos)
        return path;
    return path + "." + ext;
}

std::string FileDirectory(const std::string& path)
{
    std::string dir, name, ext;
    SplitPath(path, dir, name, ext);
    // The size > 1 test keeps the root whole: "/x" gives "/", while "/usr/x" gives "/usr".
    if (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\'))
        dir.pop_back();
    return dir;
}

void SplitWords(const std::string& line, std::vector<std::string>& words, int& n)
{
    words.clear();
    words.emplace_back();
    // Trimmed at both ends, so every run of blanks is followed by a word.
    const std::string s = TrimBlanks(line);
    size_t start = 0;
    do {
        const auto blank = s.find(' ', start);
        words.emplace_back(s.substr(start, blank - start));  // to the end when no blank follows
        // The next start skips the whole run of blanks; for an empty s, the first find already
        // gives npos, which leaves one empty word and n = 1.
        start = blank == std::string::npos ? blank : s.find_first_not_of(' ', blank);
    } while (start != std::string::npos);
    n = static_cast<int>(words.size()) - 1;
}
