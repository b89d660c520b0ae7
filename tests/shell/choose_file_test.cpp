/*
 * Tests ChooseFile, which shows the file dialog for data, function or graph files in read, edit or
 * save mode and reports the result through state.ErrFlag and the file argument. In read mode it
 * checks the chosen path. A missing path or a directory brings a question. On success it remembers
 * the file's directory and extension in RunState for that kind. Edit and save take the path as
 * given, and save adds the kind's extension to a name that has none. The fake dialog and message
 * box are given their answers in order and record what they were shown.
 */
#include "shell/choose_file.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_file_dialog.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_message_box.h"
#include "state/run_state.h"
#include "support/fresh_dir.h"

namespace {

namespace fs = std::filesystem;

// Answer numbers of the read question's buttons, in the order of the captions &Continua and
// &Rinuncia.
constexpr int kContinua = 1;
constexpr int kRinuncia = 2;

class ChooseFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = FreshTestDir("choose_file_");
        state.DatDir = "/start/dati";
        state.FunDir = "/start/fun";
        state.GraDir = "/start/gra";
        dialog.Settings.Title = "TORVAN: Lettura File Dati";
    }
    void TearDown() override { fs::remove_all(root); }

    // Creates the file (and its directories) under the test's directory and
    // returns its full path.
    std::string MakeFile(const std::string& relative)
    {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x\n";
        return path.string();
    }
    std::string Dir() const { return root.string(); }

    // Passes the fixture's file member, which ChooseFile may overwrite with the chosen path.
    void Choose(int kind, int mode) { ChooseFile(state, dialog, box, &mainWindow, file, kind, mode); }

    fs::path root;
    RunState state;
    FakeFileDialog dialog;
    FakeMessageBox box;
    FakeMainWindow mainWindow{state};
    // The proposed name; the tests check that it is left alone on cancel.
    std::string file = "proposto.dat";
};

TEST_F(ChooseFileTest, DialogOffersTheKindsDirectoryAndExtension)
{
    // Three cancels, one per dialog, so that only what was shown is checked.
    dialog.Answers = {std::nullopt, std::nullopt, std::nullopt};
    Choose(kDataFiles, kChooseRead);
    // An empty extension makes the function filter list every file, (*).
    state.FunExt = "";
    Choose(kFunctionFiles, kChooseEdit);
    Choose(kGraphFiles, kChooseSave);

    ASSERT_EQ(dialog.Shown.size(), 3u);
    EXPECT_EQ(dialog.Shown[0].Title, "TORVAN: Lettura File Dati");
    EXPECT_EQ(dialog.Shown[0].FileName, "proposto.dat");
    EXPECT_EQ(dialog.Shown[0].InitDir, "/start/dati");
    EXPECT_EQ(dialog.Shown[0].Filters, (std::vector<std::string>{"Tutti i File (*)", "File Dati (*.DAT)"}));
    EXPECT_EQ(dialog.Shown[0].FilterIndex, 1);
    EXPECT_EQ(dialog.Shown[1].InitDir, "/start/fun");
    EXPECT_EQ(dialog.Shown[1].Filters[1], "File Funzioni (*)");
    EXPECT_EQ(dialog.Shown[2].Filters[1], "File Grafici (*.GRA)");
    // Read and edit show an Open dialog; only save shows a Save one.
    EXPECT_EQ(dialog.Modes,
              (std::vector<FileDialogMode>{FileDialogMode::Open, FileDialogMode::Open, FileDialogMode::Save}));
}

TEST_F(ChooseFileTest, CancelLeavesEverythingAsItWas)
{
    // On cancel, every mode leaves the name, directory and extension unchanged and asks no
    // question.
    for (const int mode : {kChooseRead, kChooseEdit, kChooseSave}) {
        dialog.Answers = {std::nullopt};
        Choose(kDataFiles, mode);
        EXPECT_EQ(state.ErrFlag, kErrCancelled) << mode;
        EXPECT_EQ(file, "proposto.dat") << mode;
        EXPECT_EQ(state.DatDir, "/start/dati");
        EXPECT_EQ(state.DatExt, "DAT");
    }
    EXPECT_TRUE(box.Calls.empty());
}

TEST_F(ChooseFileTest, FileReadIsRememberedForItsKind)
{
    // The dot in misure.2024 must not be taken for the extension; only the file name's own
    // extension is kept.
    const std::string dati = MakeFile("misure.2024/prova.dat");
    const std::string fun = MakeFile("funzioni/gauss.fcn");
    const std::string gra = MakeFile("grafici/fig.Gra");
    dialog.Answers = {dati, fun, gra, std::nullopt};
    Choose(kDataFiles, kChooseRead);
    EXPECT_EQ(state.ErrFlag, kErrOk);
    EXPECT_EQ(file, dati);
    Choose(kFunctionFiles, kChooseRead);
    Choose(kGraphFiles, kChooseRead);

    EXPECT_EQ(state.DatDir, Dir() + "/misure.2024");
    // The extension keeps the case it has on disk.
    EXPECT_EQ(state.DatExt, "dat");
    EXPECT_EQ(state.FunDir, Dir() + "/funzioni");
    EXPECT_EQ(state.FunExt, "fcn");
    EXPECT_EQ(state.GraDir, Dir() + "/grafici");
    EXPECT_EQ(state.GraExt, "Gra");

    // The next dialog of the kind opens there and filters on that extension.
    Choose(kDataFiles, kChooseRead);
    EXPECT_EQ(dialog.Shown.back().InitDir, Dir() + "/misure.2024");
    EXPECT_EQ(dialog.Shown.back().Filters[1], "File Dati (*.dat)");
}

TEST_F(ChooseFileTest, FileWithoutExtensionFiltersOnAllFiles)
{
    const std::string path = MakeFile("misure.2024/prova");
    dialog.Answers = {path, std::nullopt};
    Choose(kDataFiles, kChooseRead);
    EXPECT_EQ(state.ErrFlag, kErrOk);
    EXPECT_EQ(state.DatExt, "");
    Choose(kDataFiles, kChooseRead);
    EXPECT_EQ(dialog.Shown.back().Filters[1], "File Dati (*)");
}

TEST_F(ChooseFileTest, NameOutsideAsciiIsFoundOnDisk)
{
    MakeFile("perch\xC3\xA9.dat");  // "perché.dat" as the file system names it
    const std::string oem = Dir() + "/perch\x82.dat";  // as the program holds it
    dialog.Answers = {oem};
    Choose(kDataFiles, kChooseRead);
    // file keeps the name as the program holds it, not the form used on disk.
    EXPECT_EQ(state.ErrFlag, kErrOk);
    EXPECT_TRUE(box.Calls.empty());
    EXPECT_EQ(file, oem);
}

TEST_F(ChooseFileTest, EditAndSaveNeitherCheckNorRemember)
{
    // A .txt file in another directory and a missing path are both accepted as chosen.
    const std::string existing = MakeFile("altrove/prova.txt");
    const std::string missing = Dir() + "/nuovo.dat";
    for (const int mode : {kChooseEdit, kChooseSave}) {
        for (const std::string& path : {existing, missing}) {
            dialog.Answers = {path};
            Choose(kDataFiles, mode);
            EXPECT_EQ(state.ErrFlag, kErrOk);
            EXPECT_EQ(file, path);
            EXPECT_EQ(state.DatDir, "/start/dati");
            EXPECT_EQ(state.DatExt, "DAT");
        }
    }
    EXPECT_TRUE(box.Calls.empty());
}

TEST_F(ChooseFileTest, ASavedNameWithoutExtensionGetsItsKinds)
{
    // The kind's extension, not the one of the last file read, which only
    // chooses what the dialog lists.
    state.DatExt = "txt";
    // A name that has any extension keeps it, whatever the kind; _FUN is not an extension, and a
    // dot in a directory name does not count.
    const struct {
        int kind;
        std::string chosen, saved;
    } cases[] = {
        {kDataFiles, "/d/misure", "/d/misure.DAT"},
        {kFunctionFiles, "/d/nuove", "/d/nuove.FCN"},
        {kGraphFiles, "/d/decadimento_FUN", "/d/decadimento_FUN.GRA"},
        {kGraphFiles, "/d/fig.gra", "/d/fig.gra"},
        {kDataFiles, "/d/prova.txt", "/d/prova.txt"},
        {kDataFiles, "/misure.2024/prova", "/misure.2024/prova.DAT"},
    };
    for (const auto& c : cases) {
        // Two answers: one for the save and one for the edit that follows.
        dialog.Answers = {c.chosen, c.chosen};
        Choose(c.kind, kChooseSave);
        EXPECT_EQ(state.ErrFlag, kErrOk) << c.chosen;
        EXPECT_EQ(file, c.saved) << c.chosen;
        // A file to be edited is opened as named: it may exist without one.
        Choose(c.kind, kChooseEdit);
        EXPECT_EQ(file, c.chosen) << c.chosen;
    }
}

TEST_F(ChooseFileTest, MissingFileAskedAboutThenGivenUp)
{
    const std::string missing = Dir() + "/manca.dat";
    dialog.Answers = {missing};
    box.Answers = {kRinuncia};
    Choose(kFunctionFiles, kChooseRead);

    EXPECT_EQ(state.ErrFlag, kErrFail);
    // Unlike a cancel, giving up after the question still leaves the chosen path in file.
    EXPECT_EQ(file, missing);
    EXPECT_EQ(state.FunDir, "/start/fun");
    // FunExt is FCN in a fresh RunState.
    EXPECT_EQ(state.FunExt, "FCN");
    ASSERT_EQ(box.Calls.size(), 1u);
    const MsgCall& call = box.Calls[0];
    EXPECT_EQ(call.Caller, &mainWindow);
    EXPECT_EQ(call.Title, "TORVAN: Lettura File Funzioni");
    EXPECT_EQ(call.Msg, "Il File Funzioni Specificato: " + missing + " NON Esiste!");
    EXPECT_EQ(call.IconNumber, kIconQuestion);
    EXPECT_EQ(call.CmdCap, (std::vector<std::string>{"&Continua", "&Rinuncia"}));
    EXPECT_EQ(call.kOriCen, 0);
    EXPECT_EQ(call.kVerCen, 0);
    EXPECT_EQ(call.CloseAnswer, 0);  // closing the box gives up
}

TEST_F(ChooseFileTest, ContinuaShowsTheDialogAgainWithoutAName)
{
    const std::string missing = Dir() + "/manca.dat";
    // A directory named like a data file is refused like a missing file.
    const std::string directory = Dir() + "/cartella.dat";
    fs::create_directories(directory);
    const std::string existing = MakeFile("dati/buono.dat");
    dialog.Answers = {missing, directory, existing};
    // Continua twice: once after the missing file and once after the directory.
    box.Answers = {kContinua, kContinua};
    Choose(kDataFiles, kChooseRead);

    EXPECT_EQ(state.ErrFlag, kErrOk);
    EXPECT_EQ(file, existing);
    EXPECT_EQ(box.Calls.size(), 2u);
    ASSERT_EQ(dialog.Shown.size(), 3u);
    EXPECT_EQ(dialog.Shown[0].FileName, "proposto.dat");
    EXPECT_EQ(dialog.Shown[1].FileName, "");
    EXPECT_EQ(dialog.Shown[2].FileName, "");
    // Only the file finally accepted is remembered.
    EXPECT_EQ(state.DatDir, Dir() + "/dati");
}

TEST_F(ChooseFileTest, CancelAfterContinuaKeepsTheNameOnEntry)
{
    dialog.Answers = {Dir() + "/manca.dat", std::nullopt};
    box.Answers = {kContinua};
    Choose(kDataFiles, kChooseRead);
    EXPECT_EQ(state.ErrFlag, kErrCancelled);
    // A cancel after Continua gives back the name file had on entry, not the missing path chosen
    // first.
    EXPECT_EQ(file, "proposto.dat");
}

TEST_F(ChooseFileTest, FileSystemFailureIsToldAndFails)
{
    // The name is longer than the 255-byte limit of common file systems, so the existence check
    // fails with an error rather than a plain not-found.
    const std::string tooLong = Dir() + "/" + std::string(300, 'a') + ".dat";
    dialog.Answers = {tooLong};
    Choose(kDataFiles, kChooseRead);
    EXPECT_EQ(state.ErrFlag, kErrFail);
    // That error is told through the plain message box, not through the Continua/Rinuncia
    // question.
    EXPECT_TRUE(box.Calls.empty());
    EXPECT_EQ(box.Plain.size(), 1u);
    EXPECT_EQ(state.DatDir, "/start/dati");
}

TEST_F(ChooseFileTest, UnknownKindOrModeFailsWithoutADialog)
{
    // Kind 0 and mode 3 are outside the known values; both fail before any dialog is shown.
    Choose(0, kChooseRead);
    EXPECT_EQ(state.ErrFlag, kErrFail);
    Choose(kDataFiles, 3);
    EXPECT_EQ(state.ErrFlag, kErrFail);
    EXPECT_TRUE(dialog.Shown.empty());
}

}  // namespace
