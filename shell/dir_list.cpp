/*
 * Builds the rows of a folder list. There is one row for each component of the folder's normalized
 * path, then the folder's subfolders sorted by name, placed one level below the chain. This file
 * also orders a volume list and picks the volume that holds a folder. Paths are turned into
 * strings through OemFromPath, and a name that does not convert either ends the chain or skips
 * that entry.
 */
#include "shell/dir_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/oem_path.h"

namespace fs = std::filesystem;

namespace {

// True when ancestor is dir or one of its ancestors, compared by components.
bool Holds(const fs::path& ancestor, const fs::path& dir)
{
    auto a = ancestor.begin();
    auto d = dir.begin();
    for (; a != ancestor.end(); ++a, ++d) {
        if (a->empty())  // the empty name after a trailing "/"
            return true;
        if (d == dir.end() || *a != *d)
            return false;
    }
    // Every component of the ancestor matched, so "/a" holds both "/a/b" and "/a" itself.
    return true;
}

fs::path Normal(const std::string& dir)
{
    return OemPath(dir).lexically_normal();
}

}  // namespace

std::vector<DirListRow> DirChainRows(const std::string& dir)
{
    std::vector<DirListRow> rows;
    fs::path sofar;
    // Empty components, such as the one a trailing separator leaves, add no row.
    for (const fs::path& part : Normal(dir)) {
        if (part.empty())
            continue;
        sofar /= part;
        const auto path = OemFromPath(sofar);
        const auto name = OemFromPath(part);
        // The chain stops at the first component that does not convert, so only the part above it
        // is listed.
        if (!path || !name)
            break;
        rows.push_back({*path, *name, static_cast<int>(rows.size()), true});
    }
    return rows;
}

std::optional<std::vector<DirListRow>> ReadDirList(const std::string& dir)
{
    std::error_code ec;
    const fs::path path = Normal(dir);
    // A relative path, a path that is not a folder, or an error while checking gives nothing.
    if (!path.is_absolute() || !fs::is_directory(path, ec))
        return std::nullopt;
    fs::directory_iterator entries(path, ec);
    if (ec)
        return std::nullopt;

    std::vector<DirListRow> rows = DirChainRows(dir);
    const int depth = static_cast<int>(rows.size());
    std::vector<DirListRow> subdirs;
    // A failing step stops the listing, but the subfolders read so far are still returned.
    for (; entries != fs::directory_iterator(); entries.increment(ec)) {
        if (ec)
            break;
        const auto name = OemFromPath(entries->path().filename());
        // Names starting with '.' and anything that is not a folder are left out; an error in
        // is_directory also skips the entry.
        if (!name || name->empty() || name->front() == '.' || !entries->is_directory(ec))
            continue;
        if (const auto full = OemFromPath(entries->path()))
            subdirs.push_back({*full, *name, depth, false});
    }
    std::sort(subdirs.begin(), subdirs.end(),
              [](const DirListRow& a, const DirListRow& b) { return a.Name < b.Name; });
    rows.insert(rows.end(), subdirs.begin(), subdirs.end());
    return rows;
}

std::vector<std::string> DriveListEntries(std::vector<std::string> volumes)
{
    std::sort(volumes.begin(), volumes.end(), [](const std::string& a, const std::string& b) {
        // "/" sorts before every other volume. Because duplicates end up next to each other after
        // the sort, unique then removes them.
        if ((a == "/") != (b == "/"))
            return a == "/";
        return a < b;
    });
    volumes.erase(std::unique(volumes.begin(), volumes.end()), volumes.end());
    return volumes;
}

std::string VolumeOf(const std::string& dir, const std::vector<std::string>& volumes)
{
    const fs::path path = Normal(dir);
    std::string best;
    std::size_t bestLength = 0;
    for (const std::string& volume : volumes) {
        const fs::path root = Normal(volume);
        // Length is counted in components, so the deepest root that holds the folder wins: "/home"
        // beats "/" for "/home/x". On a tie, the first volume found is kept, and the result is
        // empty when no volume holds the folder.
        const std::size_t length = std::distance(root.begin(), root.end());
        if (Holds(root, path) && (best.empty() || length > bestLength)) {
            best = volume;
            bestLength = length;
        }
    }
    return best;
}
