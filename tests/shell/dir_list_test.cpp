/*
 * Tests the directory-list helpers. ReadDirList gives one open row per directory from / down to
 * the listed one, each at its depth. These are followed by the listed directory's subdirectories,
 * sorted by name, not open and one level deeper. A path that is not a directory gives no value.
 * DriveListEntries orders the mount points, and VolumeOf picks the one that holds a directory.
 */
#include "shell/dir_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(DirList, RowsRunDownFromTheRootThenListTheSubdirectoriesByName)
{
    const fs::path root = fs::path(::testing::TempDir()) / "dir_list_rows";
    fs::remove_all(root);
    // Neither .hidden, the file nor beta's inner directory is expected among the rows.
    for (const char* sub : {"zeta", "Alfa", "beta/inner", ".hidden"})
        fs::create_directories(root / sub);
    std::ofstream(root / "file.dat") << "x\n";

    // The trailing /./ must not count as a level, so the last chain row is root itself.
    const auto rows = ReadDirList(root.string() + "/./");
    ASSERT_TRUE(rows.has_value());
    // The path elements of root, / included, which is also the number of rows leading down to it.
    const std::size_t chain = std::distance(root.begin(), root.end());
    ASSERT_EQ(rows->size(), chain + 3);
    EXPECT_EQ((*rows)[0].Path, "/");
    EXPECT_EQ((*rows)[0].Name, "/");
    EXPECT_EQ((*rows)[chain - 1].Path, root.string());
    EXPECT_EQ((*rows)[chain - 1].Name, "dir_list_rows");
    for (std::size_t i = 0; i < chain; ++i) {
        EXPECT_TRUE((*rows)[i].Open);
        EXPECT_EQ((*rows)[i].Depth, static_cast<int>(i));
    }
    const char* names[] = {"Alfa", "beta", "zeta"};
    for (std::size_t i = 0; i < 3; ++i) {
        const DirListRow& row = (*rows)[chain + i];
        EXPECT_EQ(row.Name, names[i]);
        EXPECT_EQ(row.Path, (root / names[i]).string());
        EXPECT_FALSE(row.Open);
        EXPECT_EQ(row.Depth, static_cast<int>(chain));
    }
    EXPECT_FALSE(ReadDirList((root / "file.dat").string()).has_value());
    // DirChainRows does not need the directory to exist: its last row names the missing one.
    EXPECT_EQ(DirChainRows((root / "gone").string()).back().Name, "gone");
    fs::remove_all(root);
}

TEST(DirList, DriveListPutsTheRootFirstOnce)
{
    // Duplicates are dropped, / comes first and the rest follow in order.
    EXPECT_EQ(DriveListEntries({"/media/usb", "/home", "/", "/boot", "/home"}),
              (std::vector<std::string>{"/", "/boot", "/home", "/media/usb"}));
    EXPECT_TRUE(DriveListEntries({}).empty());
}

TEST(DirList, VolumeOfADirectoryIsItsLongestHoldingVolume)
{
    const std::vector<std::string> volumes = {"/", "/home", "/home/user/mnt", "/media/usb"};
    const struct {
        const char* dir;
        const char* volume;
    } cases[] = {
        {"/", "/"},
        {"/etc/x", "/"},
        {"/home", "/home"},
        {"/home/user/mnt/data", "/home/user/mnt"},
        {"/home/user/mntx", "/home"},
        {"/media/usb/", "/media/usb"},
        {"/media/usb2", "/"},
    };
    // The volume is the longest mount point that is the directory or one of its parents;
    // /home/user/mntx and /media/usb2 only share a prefix, so they fall back to a shorter one.
    for (const auto& c : cases)
        EXPECT_EQ(VolumeOf(c.dir, volumes), c.volume) << c.dir;
    EXPECT_EQ(VolumeOf("/etc", {"/media/usb"}), "");
}
