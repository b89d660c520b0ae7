/*
 * Tests the path and word helpers: SplitWords fills a one-based word list from a line,
 * FileNameOnly and FileDirectory take the part after or before the last separator, and SplitPath
 * breaks a path into directory, name and extension. The slash and the backslash both separate, and
 * every output is overwritten whatever it held.
 */
#include "shell/path_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SplitWords, OnlyTheBlankSeparates)
{
    struct Case {
        const char* Line;
        std::vector<std::string> Words;  // words[1..n]
    };
    // Only the space separates: a tab stays inside its word, and a run of blanks counts as one
    // gap.
    const Case cases[] = {
        {"", {""}},
        {"     ", {""}},
        {"  12   3.5 ", {"12", "3.5"}},
        {"a", {"a"}},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}},
        {"x\t1  y", {"x\t1", "y"}},
    };
    // The list starts with stale entries and n with a nonsense count, so each case shows that both
    // are replaced rather than added to.
    std::vector<std::string> words = {"old", "content", "gone", "here", "too"};
    for (const auto& c : cases) {
        int n = -7;
        SplitWords(c.Line, words, n);
        ASSERT_EQ(n, static_cast<int>(c.Words.size())) << "[" << c.Line << "]";
        // The vector holds n + 1 entries with entry 0 empty; a blank line gives n = 0 and just
        // that empty entry.
        ASSERT_EQ(words.size(), c.Words.size() + 1) << "[" << c.Line << "]";
        EXPECT_EQ(words[0], "");
        for (int k = 1; k <= n; ++k)
            EXPECT_EQ(words[k], c.Words[k - 1]) << "[" << c.Line << "] word " << k;
    }
}

TEST(FileNameOnly, PartAfterTheLastSeparator)
{
    // A trailing separator leaves an empty name, and in a mixed path the last separator of either
    // kind wins.
    const std::pair<const char*, const char*> cases[] = {
        {"prova.dat", "prova.dat"}, {"/home/anna/dati/prova.dat", "prova.dat"},
        {"C:\\dati\\prova.dat", "prova.dat"}, {"C:\\dati\\", ""},
        {"/home/anna/", ""}, {"/tmp\\mixed/a\\b.gra", "b.gra"},
        {"", ""},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(FileNameOnly(path), expected) << path;
}

TEST(SplitPath, DirectoryNameAndExtension)
{
    struct Case {
        const char* Path;
        const char* Dir;
        const char* Name;
        const char* Ext;
    };
    // The directory keeps its trailing separator or drive colon; only the last dot of the name
    // splits off the extension, so a dot in a directory is no extension, a trailing dot gives an
    // empty one, and surrounding blanks are trimmed.
    const Case cases[] = {
        {"SIMULA.DAT", "", "SIMULA", "DAT"},
        {"C:\\dati\\prova.dat", "C:\\dati\\", "prova", "dat"},
        {"C:prova", "C:", "prova", ""},
        {"/home/anna/dati/prova.dat", "/home/anna/dati/", "prova", "dat"},
        {"  /home/anna/prova.dat  ", "/home/anna/", "prova", "dat"},
        {"/prova.dat", "/", "prova", "dat"},
        {"/home/anna/misure.2024/prova", "/home/anna/misure.2024/", "prova", ""},
        {"C:\\ver1.2\\prova", "C:\\ver1.2\\", "prova", ""},
        {"/dati/serie.1.dat", "/dati/", "serie.1", "dat"},
        {"/dati/prova.", "/dati/", "prova", ""},
        {"/dati/", "/dati/", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        std::string dir = "x", name = "x", ext = "x";
        SplitPath(c.Path, dir, name, ext);
        EXPECT_EQ(dir, c.Dir) << c.Path;
        EXPECT_EQ(name, c.Name) << c.Path;
        EXPECT_EQ(ext, c.Ext) << c.Path;
    }
}

TEST(FileDirectory, WithoutTheFinalSeparatorButRootStays)
{
    // The root keeps its slash, while a drive path keeps only the drive and colon.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/anna/prova.dat", "/home/anna"}, {"/prova.dat", "/"},
        {"C:\\dati\\prova.dat", "C:\\dati"},   {"C:\\prova.dat", "C:"},
        {"prova.dat", ""},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(FileDirectory(path), expected) << path;
}

}  // namespace
