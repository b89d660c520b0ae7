/*
 * Tests the recent-file list: each insertion goes on top at Entry[1] and pushes the others down, a
 * repeated name is kept twice, at most four entries stay, and captions number them from &1.
 */
#include "shell/recent_files.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentFiles, SameFileTwiceStandsTwiceOnTop)
{
    RecentList list;
    InsertRecent(list, "/d/a.dat");
    InsertRecent(list, "/d/b.dat");
    InsertRecent(list, "/d/b.dat");
    EXPECT_EQ(list.N, 3);
    EXPECT_EQ(list.Entry[1], "/d/b.dat");
    EXPECT_EQ(list.Entry[2], "/d/b.dat");
    EXPECT_EQ(list.Entry[3], "/d/a.dat");
    // Caption indices start at 0 and map to Entry[index + 1]; only indices below N are visible.
    EXPECT_EQ(RecentCaption(list, 0), "&1 /d/b.dat");
    EXPECT_EQ(RecentCaption(list, 2), "&3 /d/a.dat");
    EXPECT_TRUE(RecentEntryVisible(list, 2));
    EXPECT_FALSE(RecentEntryVisible(list, 3));
}

TEST(RecentFiles, FifthFileDropsTheOldest)
{
    RecentList list;
    for (const char* name : {"1.dat", "2.dat", "3.dat", "4.dat", "5.dat"})
        InsertRecent(list, name);
    // The fifth insertion drops the oldest, leaving N at 4 and Entry[0] unused and empty.
    EXPECT_EQ(list.N, 4);
    EXPECT_EQ(list.Entry[0], "");
    EXPECT_EQ(list.Entry[1], "5.dat");
    EXPECT_EQ(list.Entry[2], "4.dat");
    EXPECT_EQ(list.Entry[3], "3.dat");
    EXPECT_EQ(list.Entry[4], "2.dat");
    EXPECT_EQ(RecentCaption(list, 3), "&4 2.dat");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(RecentEntryVisible(list, i));
}

TEST(RecentFiles, CaptionShowsAnAmpersandOfTheNameAsWritten)
{
    RecentList list;
    InsertRecent(list, "/d/R&D.dat");
    // The name's own ampersand is doubled so the menu shows it instead of taking it as an access
    // key.
    EXPECT_EQ(RecentCaption(list, 0), "&1 /d/R&&D.dat");
}

}  // namespace
