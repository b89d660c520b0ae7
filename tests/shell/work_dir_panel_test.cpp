/*
 * Tests the working-directory panel: OpenWorkDirPanel fills WrkDir from the three kind
 * directories, LblWrkDir_Click chooses the entry the list shows, Dir1_Click writes a clicked
 * directory into that entry, and CmdWrkDir_Click applies the entries to DatDir, FunDir and GraDir
 * on button 1 and leaves them on button 0. Entry 0 is shared by all kinds and is empty when their
 * directories differ.
 */
#include "shell/work_dir_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "state/run_state.h"
#include "support/fresh_dir.h"

namespace {

namespace fs = std::filesystem;

// A program directory with three subdirectories "a", "b", "c" and a file.
class WorkDirPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each call makes a new tree and resets the directories of state and panel, so calling
        // SetUp again gives a case a fresh start.
        root = FreshTestDir("work_dir_");
        for (const char* sub : {"a", "b", "c"})
            fs::create_directories(root / sub);
        std::ofstream(root / "file.dat") << "x\n";
        // Every kind and every entry starts at the program directory, which Dir() with no argument
        // names.
        state.DatDir = state.FunDir = state.GraDir = Dir();
        state.WrkDir.fill(Dir());
        panel.ProgramDir = Dir();
    }
    void TearDown() override { fs::remove_all(root); }

    std::string Dir(const std::string& sub = "") const { return sub.empty() ? root.string() : (root / sub).string(); }

    fs::path root;
    RunState state;
    WorkDirPanel panel;
};

}  // namespace

// One opening each: the kind selected, the directory clicked, the button.
// Directories are named by their subdirectory ("" the program directory,
// "-" an empty entry).
TEST_F(WorkDirPanelTest, DirectoryRulesPerKindAndButton)
{
    // Choosing a single kind empties entry 0, as the kinds no longer share a directory; clicking
    // the directory already shown changes nothing, entry 0 included.
    const struct {
        const char* name;
        int kind;
        const char* clicked;
        int button;
        std::array<const char*, 4> wrkDir;
        std::array<const char*, 3> kindDirs;  // DatDir, FunDir, GraDir afterwards
    } cases[] = {
        {"all kinds, applied", 0, "a", 1, {"a", "a", "a", "a"}, {"a", "a", "a"}},
        {"all kinds, cancelled", 0, "a", 0, {"a", "a", "a", "a"}, {"", "", ""}},
        {"data only, applied", 1, "b", 1, {"-", "b", "", ""}, {"b", "", ""}},
        {"functions only, cancelled", 2, "b", 0, {"-", "", "b", ""}, {"", "", ""}},
        {"graphs only, applied", 3, "c", 1, {"-", "", "", "c"}, {"", "", "c"}},
        {"the same directory again changes nothing", 1, "", 1, {"", "", "", ""}, {"", "", ""}},
    };
    const auto named = [&](const char* sub) { return std::string(sub) == "-" ? std::string() : Dir(sub); };
    for (const auto& c : cases) {
        // SetUp runs again so each case starts from the same directories.
        SetUp();
        OpenWorkDirPanel(state, panel);
        LblWrkDir_Click(state, panel, c.kind);
        EXPECT_EQ(state.WrkDir, (std::array<std::string, 4>{Dir(), Dir(), Dir(), Dir()}))
            << c.name << ": showing a kind writes nothing";
        ASSERT_TRUE(Dir1_Click(state, panel, Dir(c.clicked))) << c.name;
        // A cancelled case still shows the clicked directory in WrkDir; only the kind directories
        // are left as they were.
        CmdWrkDir_Click(state, c.button);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(state.WrkDir[k], named(c.wrkDir[k])) << c.name << ", entry " << k;
        EXPECT_EQ(state.DatDir, named(c.kindDirs[0])) << c.name;
        EXPECT_EQ(state.FunDir, named(c.kindDirs[1])) << c.name;
        EXPECT_EQ(state.GraDir, named(c.kindDirs[2])) << c.name;
    }
}

TEST_F(WorkDirPanelTest, OpeningTakesTheDirectoriesTheProgramUsesNow)
{
    // Data were read from "a" since the panel last closed.
    state.DatDir = Dir("a");
    OpenWorkDirPanel(state, panel);
    // DatDir differs from the others, so entry 0 is emptied while entries 1 to 3 copy the kind
    // directories.
    EXPECT_EQ(state.WrkDir, (std::array<std::string, 4>{"", Dir("a"), Dir(), Dir()}));
    EXPECT_EQ(panel.ListDir, Dir()) << "the emptied shared entry shows the program directory";
    EXPECT_EQ(state.WrkDir[0], "") << "without writing it back";

    LblWrkDir_Click(state, panel, 3);
    ASSERT_TRUE(Dir1_Click(state, panel, Dir("c")));
    CmdWrkDir_Click(state, 1);
    EXPECT_EQ(state.DatDir, Dir("a")) << "a kind the user did not touch keeps its directory";
    EXPECT_EQ(state.GraDir, Dir("c"));
    LblWrkDir_Click(state, panel, 0);
    EXPECT_EQ(panel.ListDir, Dir()) << "\"Tutti i File:\" emptied by a single kind shows the program directory";
    EXPECT_EQ(state.WrkDir[0], "");

    // Once all three kinds agree, reopening fills entry 0 with their common directory.
    state.DatDir = state.FunDir = state.GraDir = Dir("b");
    OpenWorkDirPanel(state, panel);
    EXPECT_EQ(state.WrkDir[0], Dir("b")) << "kinds that share a directory show it for all";
}

TEST_F(WorkDirPanelTest, CancelledEditsAreNotShownAsIfApplied)
{
    OpenWorkDirPanel(state, panel);
    LblWrkDir_Click(state, panel, 1);
    ASSERT_TRUE(Dir1_Click(state, panel, Dir("a")));
    CmdWrkDir_Click(state, 0);
    EXPECT_EQ(state.DatDir, Dir());

    // Reopening rebuilds the entries from the kind directories, so the cancelled "a" no longer
    // sits in entry 1 to be applied with the next change.
    OpenWorkDirPanel(state, panel);
    EXPECT_EQ(state.WrkDir[1], Dir());
    LblWrkDir_Click(state, panel, 2);
    ASSERT_TRUE(Dir1_Click(state, panel, Dir("b")));
    CmdWrkDir_Click(state, 1);
    EXPECT_EQ(state.DatDir, Dir()) << "the cancelled data directory is not applied later";
    EXPECT_EQ(state.FunDir, Dir("b"));
}

TEST_F(WorkDirPanelTest, UnreadableDirectoriesAreRefusedWithTheListKept)
{
    OpenWorkDirPanel(state, panel);
    LblWrkDir_Click(state, panel, 1);
    const auto rowsBefore = panel.ListRows.size();
    // Each of these is refused without touching the list shown or entry 1: a missing directory, a
    // regular file, a relative path and an empty path.
    for (const std::string& bad : {Dir("missing"), Dir("file.dat"), std::string("relative/dir"), std::string()}) {
        EXPECT_FALSE(Dir1_Click(state, panel, bad)) << bad;
        EXPECT_EQ(panel.ListDir, Dir()) << bad;
        EXPECT_EQ(panel.ListRows.size(), rowsBefore) << bad;
        EXPECT_EQ(state.WrkDir[1], Dir()) << bad;
    }
}

TEST_F(WorkDirPanelTest, LabelsShowTwoLinesAndTheHighlightMovesOnlyOnANewKind)
{
    state.WrkDir = {"", "/d", "/f", "/g"};
    // Each label is its kind's caption and directory on two lines, each starting with a blank; an
    // empty entry leaves the second line blank.
    EXPECT_EQ(WorkDirLabelTexts(state),
              (std::array<std::string, 4>{" Tutti i File:\r\n ", " File Dati:\r\n /d", " File Funzioni:\r\n /f",
                                          " File Grafici:\r\n /g"}));

    OpenWorkDirPanel(state, panel);
    EXPECT_EQ(panel.LastLabel, 0);
    EXPECT_EQ(state.WrkDirKind, 0);
    // LblWrkDir_Click returns true only when the kind changes; repeating a kind or giving one
    // outside 0 to 3 returns false and keeps WrkDirKind.
    EXPECT_TRUE(LblWrkDir_Click(state, panel, 2));
    EXPECT_FALSE(LblWrkDir_Click(state, panel, 2));
    EXPECT_EQ(state.WrkDirKind, 2);
    EXPECT_FALSE(LblWrkDir_Click(state, panel, 7));
    EXPECT_EQ(state.WrkDirKind, 2);

    // Removing "c" after it became GraDir shows that the list still opens on a vanished directory,
    // with it as the last row.
    fs::remove_all(root / "c");
    state.GraDir = Dir("c");
    OpenWorkDirPanel(state, panel);
    LblWrkDir_Click(state, panel, 3);
    EXPECT_EQ(panel.ListDir, Dir("c")) << "a kind whose directory vanished still shows it";
    ASSERT_FALSE(panel.ListRows.empty());
    EXPECT_EQ(panel.ListRows.back().Path, Dir("c"));
}
