/*
 * Tests the graph menu commands with fakes in place of the message box, sound, main window and
 * file dialog. The fakes record every call and hand back their queued Answers in order, so each
 * test queues answers first and then checks what was shown and the RunState afterwards. The tests
 * cover the missing-data messages, figure commands that must open no window, the window-menu
 * title, print orientation, choosing graph files and the recent list, and SaveFigText writing
 * figure texts.
 */
#include "graphfiles/graph_menu_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fakes/fake_file_dialog.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_sound.h"
#include "figure_fixture.h"
#include "graphfiles/save_fig_text.h"
#include "graphfiles/window_menu.h"
#include "platform/recording_backend.h"
#include "shell/recent_files.h"
#include "support/failing_write_calls.h"
#include "support/fresh_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(GraphMenu, MissingThingsMessages)
{
    struct Case {
        bool data, model;
        const char* want;
    };
    // The message depends on which of data and model is absent; with both present the text is
    // empty.
    const Case cases[] = {
        {false, false, "Dati e Funzione NON definiti!     <*> per Continuare"},
        {false, true, "Dati NON Definiti!     <*> per Continuare"},
        {true, false, "Funzione NON Definita!     <*> per Continuare"},
        {true, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissingThingsText(c.data, c.model), c.want) << c.data << c.model;
}

TEST(GraphMenu, FigureWithoutDataOrModelOpensNoWindow)
{
    // A default RunState has neither data nor model, so both figure commands refuse. newWindow
    // counts its calls, which shows that no window was ever asked for.
    RunState state;
    FakeMessageBox box;
    FakeSound sound;
    FakeMainWindow main{state};
    int windows = 0;
    RecordingBackend window{false, {19.05, 25.4}};
    const NewGraphWindow newWindow = [&]() -> GraphBackend& { ++windows; return window; };
    ShowFigureCommand(state, box, sound, main, newWindow, 2);
    ShowFigureCommand(state, box, sound, main, newWindow, 1);
    EXPECT_EQ(windows, 0);
    ASSERT_EQ(box.Plain.size(), 2u);
    EXPECT_EQ(box.Plain[0].Text, "Dati e Funzione NON definiti!     <*> per Continuare");
    EXPECT_EQ(box.Plain[1].Text, "Dati NON Definiti!     <*> per Continuare");
    // Only the data figure's handler refreshes the menus itself.
    EXPECT_EQ(main.Refreshes.size(), 1u);
}

TEST(GraphMenu, WindowMenuTitleAndPrintOrientation)
{
    // The part from " (" on is cut off and the space before it is kept: "TORVAN: Grafico
    // (prova.gra)" becomes "TORVAN: Grafico ".
    EXPECT_EQ(WindowMenuTitle("TORVAN: Grafico Dati"), "TORVAN: Grafico Dati");
    EXPECT_EQ(WindowMenuTitle("TORVAN: Grafico (prova.gra)"), "TORVAN: Grafico ");
    // Landscape only when the first size is strictly larger; equal sizes print portrait.
    EXPECT_TRUE(PrintsLandscape(15000, 10000));
    EXPECT_FALSE(PrintsLandscape(10000, 15000));
    EXPECT_FALSE(PrintsLandscape(10000, 10000));
}

TEST(GraphMenu, ChoosingTheSameGraphFileTwiceListsItTwice)
{
    RunState state;
    FakeMessageBox box;
    FakeMainWindow main{state};
    FakeFileDialog dialog;
    const std::string file = (fs::path(::testing::TempDir()) / "uno.gra").string();
    std::ofstream(file) << "\\LINEA(0, 0, 1, 1)\r\n";
    // The first pick reads the file, the recent-list command adds it a second time without a
    // dialog, and the third call gets nullopt as a cancel. The cancel sets kErrCancelled but
    // leaves GraFile and GraFileOk as they were. Each of the three calls refreshes the menus once.
    dialog.Answers = {file, std::nullopt};
    MenGraLetFil_Click(state, box, main, dialog);
    MenGraOld_Click(state, box, main, dialog, 0);
    MenGraLetFil_Click(state, box, main, dialog);  // cancelled
    EXPECT_EQ(dialog.Shown.size(), 2u);
    EXPECT_EQ(dialog.Shown[0].Title, "TORVAN: Lettura File Grafico");
    EXPECT_EQ(state.GraFile, file);
    EXPECT_TRUE(state.GraFileOk);
    EXPECT_EQ(state.GraOld.N, 2);
    EXPECT_EQ(state.GraOld.Entry[1], file);
    EXPECT_EQ(state.GraOld.Entry[2], file);
    EXPECT_EQ(state.GraOld.Sel, 0);
    EXPECT_EQ(state.ErrFlag, kErrCancelled);
    EXPECT_EQ(main.Refreshes.size(), 3u);
    fs::remove(file);
}

TEST(GraphMenu, ARecentGraphFileThatVanishedSaysItNoLongerExists)
{
    RunState state;
    FakeMessageBox box;
    FakeMainWindow main{state};
    FakeFileDialog dialog;
    const fs::path dir = FreshTestDir("recent_gra_");
    const std::string kept = (dir / "resta.gra").string(), gone = (dir / "sparito.gra").string();
    std::ofstream(kept) << "\\LINEA(0, 0, 1, 1)\r\n";
    // The recent list holds a file that was never written, next to the one chosen through the
    // dialog.
    InsertRecent(state.GraOld, gone);
    dialog.Answers = {kept};
    MenGraLetFil_Click(state, box, main, dialog);
    MenGraOld_Click(state, box, main, dialog, 1);
    // Picking the vanished entry shows a single message under the reading title. GraFile stays the
    // kept file and both entries remain listed.
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_EQ(box.Calls[0].Msg, "FILE " + gone + " NON Esistente!");
    EXPECT_EQ(box.Calls[0].Title, "TORVAN: Lettura File Grafico");
    EXPECT_EQ(state.GraFile, kept);
    EXPECT_EQ(state.GraOld.N, 2);
    EXPECT_EQ(state.GraOld.Sel, 0);
    fs::remove_all(dir);
}

// Each test gets a fresh directory that TearDown removes. GraText is indexed by figure kind 1 to 3
// with index 0 left empty, and DifText is what kind 0 saves.
class SaveFigTextTest : public ::testing::Test {
protected:
    RunState state = FigureState();
    FakeMessageBox box;
    FakeMainWindow main{state};
    FakeFileDialog dialog;
    fs::path dir;

    void SetUp() override
    {
        dir = FreshTestDir("figsave_");
        state.Fig.GraText = {"", "dati\r\n", "funzione\r\n", "differenze\r\n"};
        state.Fig.DifText = "tabella\r\n";
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string Contents(const fs::path& path)
    {
        // The file is read in binary so the "\r\n" endings are compared exactly.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SaveFigTextTest, ProposesTheDataFileNameWithTheFigureSuffix)
{
    // From PROVA.DAT the proposed names are PROVA_DAT, PROVA_FUN and PROVA_DIF; kind 0 shares
    // PROVA_DIF with kind 3. The typed name has no extension, and the saved file holds the text
    // followed by one more "\r\n".
    for (const auto& [kind, name, text, title] :
         {std::tuple{1, "PROVA_DAT", "dati\r\n", "TORVAN: Salva File Grafico (Dati)"},
          std::tuple{2, "PROVA_FUN", "funzione\r\n", "TORVAN: Salva File Grafico (Dati e Funzione)"},
          std::tuple{3, "PROVA_DIF", "differenze\r\n", "TORVAN: Salva File Grafico (Differenze Dati-Funzione)"},
          std::tuple{0, "PROVA_DIF", "tabella\r\n", "TORVAN: Salva File Dati (Differenze Dati-Funzione)"}}) {
        EXPECT_EQ(ProposedFigName("/any/dir/PROVA.DAT", kind), name);
        // The name is taken as proposed; the save adds the kind's extension,
        // so the differences' figure text and data file are two files.
        const fs::path typed = dir / name;
        dialog.Answers = {typed.string()};
        SaveFigText(state, box, main, dialog, kind);
        const fs::path file = dir / (std::string(name) + (kind == 0 ? ".DAT" : ".GRA"));
        EXPECT_EQ(Contents(file), std::string(text) + "\r\n") << kind;
        EXPECT_FALSE(fs::exists(typed)) << kind;
        EXPECT_EQ(dialog.Shown.back().Title, title);
        EXPECT_NE(dialog.Shown.back().FileName.find(name), std::string::npos) << dialog.Shown.back().FileName;
        EXPECT_NE(dialog.Shown.back().Filters.at(1).find(kind == 0 ? "DAT" : "GRA"), std::string::npos);
    }
    // Saving kind 0 under the same base name wrote PROVA_DIF.DAT and left kind 3's PROVA_DIF.GRA
    // untouched.
    EXPECT_EQ(Contents(dir / "PROVA_DIF.GRA"), "differenze\r\n\r\n");
    EXPECT_TRUE(box.Calls.empty()) << "no file was there to replace";
    EXPECT_TRUE(main.Refreshes.empty());
    EXPECT_FALSE(state.GraFileOk);
}

TEST_F(SaveFigTextTest, NoChoosesAgainFromTheProposedNameAndAFailureIsNeverSaved)
{
    const fs::path existing = dir / "old.gra";
    std::ofstream(existing) << "old";
    const fs::path missingDir = dir / "none" / "x.gra";
    // kNo and kContinua are both 2 because they are button positions in two different boxes.
    // Answering No to replacing old.gra opens the dialog again with the proposed name, not the one
    // typed. The path in a directory that does not exist is reported as ERRATA and answered with
    // Continua.
    constexpr int kNo = 2, kContinua = 2;
    box.Answers = {kNo, kContinua};
    dialog.Answers = {existing.string(), missingDir.string()};
    SaveFigText(state, box, main, dialog, 1);
    ASSERT_EQ(dialog.Shown.size(), 2u);
    EXPECT_NE(dialog.Shown[1].FileName.find("PROVA_DAT"), std::string::npos);
    EXPECT_EQ(Contents(existing), "old");
    ASSERT_EQ(box.Calls.size(), 2u);
    EXPECT_EQ(box.Calls[1].Msg, "Specificazione File: " + missingDir.string() + " ERRATA!");
    EXPECT_FALSE(fs::exists(missingDir));
    EXPECT_EQ(state.ErrFlag, kErrOk);
}

TEST_F(SaveFigTextTest, AWriteThatFailsLeavesTheOldFileAndIsReported)
{
    // Graph file and differences file alike: the disk fills after a first piece.
    for (const int kind : {2, 0}) {
        const fs::path existing = dir / "vecchio.gra";
        std::ofstream(existing, std::ios::binary) << "old";
        constexpr int kSi = 1, kContinua = 2;
        // Every round clears the recorded calls and queues Si to replace the file, then Continua
        // for the failure message.
        box.Calls.clear();
        box.Answers = {kSi, kContinua};
        dialog.Answers = {existing.string()};
        {
            // Writes fail with ENOSPC only while this object lives; leaving the block restores
            // normal writes before the file is read back.
            FailingWriteCalls full(WriteStep::Write, ENOSPC);
            SaveFigText(state, box, main, dialog, kind);
        }
        ASSERT_EQ(box.Calls.size(), 2u) << kind;
        EXPECT_EQ(box.Calls[1].Msg, "Scrittura del File: " + existing.string() + " NON Riuscita!") << kind;
        EXPECT_EQ(Contents(existing), "old") << kind;
        EXPECT_EQ(state.ErrFlag, kErrOk);
    }
}

}  // namespace
