#pragma once
// The directory list and the drive list of the working-directory panel, read
// from the file system. The directory list shows the way down from the root
// to the directory (open folders), then the directory's own subdirectories
// (closed folders); a click on any row enters that directory. There are no
// drive letters: the drive list offers the mounted volumes.
#include <optional>
#include <string>
#include <vector>

struct DirListRow {
    std::string Path;  // full path, code page 437
    std::string Name;  // as shown: "/" for the root, else the last component
    int Depth = 0;     // indentation level
    bool Open = false; // on the way down to the directory, or the directory itself
};

// The rows for dir (an absolute path). Nothing when dir cannot be read: it is
// missing, no directory, or not accessible. Hidden subdirectories (a name
// starting with ".") and names that code page 437 cannot hold are left out.
std::optional<std::vector<DirListRow>> ReadDirList(const std::string& dir);

// The way down to dir alone, for a directory that can no longer be read.
std::vector<DirListRow> DirChainRows(const std::string& dir);

// The drive list's entries: each volume once, the root "/" first, then the
// others by name.
std::vector<std::string> DriveListEntries(std::vector<std::string> volumes);

// The volume that holds dir: the longest volume that is dir itself or one of
// its ancestors (whole path components only); empty when none is.
std::string VolumeOf(const std::string& dir, const std::vector<std::string>& volumes);
