/*
 * Tests the save-as command for data files against a fake dialog, message box and main window.
 * Each test queues the names the dialog returns and the buttons the box answers, then runs
 * MenDatSav_Click. It checks the messages shown and the bytes left on disk, compared with
 * DataFileText of the same data. Failures are forced with permissions, special files, long names
 * and FailingWriteCalls, which makes one write step fail with a chosen errno while it exists.
 */
#include "analysis/data_save_command.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/write_data_file.h"
#include "fakes/fake_file_dialog.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "state/run_state.h"
#include "support/failing_write_calls.h"
#include "support/dir_files.h"
#include "support/fresh_dir.h"
#include "support/other_user.h"

namespace {

namespace fs = std::filesystem;

// Button numbers count from 1 in the order of the box's captions: Si, No and Continua for the
// overwrite question.
constexpr int kSi = 1, kNo = 2, kContinua = 3;
// In the boxes offering Riprova and Continua, Riprova is 1.
constexpr int kRiprova = 1;

class SaveCommandTest : public ::testing::Test {
protected:
    RunState state;
    FakeMessageBox box;
    FakeMainWindow main{state};
    FakeFileDialog dialog;
    fs::path dir;

    void SetUp() override
    {
        dir = FreshTestDir("save_");
        // A loaded set of two points; the arrays are 1-based, with element 0 unused.
        state.DatOk = true;
        state.DatFile = "/dati/prova.dat";
        state.Data.NDat = 2;
        state.Data.DatX = {0, 1, 2};
        state.Data.DatY = {0, 3, 4};
        state.Data.DatDy = {0, 0.5, 0.5};
        state.Data.DatLegX = "x";
        state.Data.DatLegY = "y";
    }
    // Removes the folder so each test starts from a fresh one.
    void TearDown() override { fs::remove_all(dir); }

    // Writes a file holding "old" in the test folder, so a later check can tell whether the save
    // replaced it.
    std::string Existing(const std::string& name)
    {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << "old";
        return path.string();
    }
    void Save() { MenDatSav_Click(state, box, main, dialog); }
};

TEST_F(SaveCommandTest, NewFileIsWrittenAndNothingElseChanges)
{
    const std::string file = (dir / "nuovo.dat").string();
    dialog.Answers.push_back(file);
    Save();
    ASSERT_EQ(dialog.Shown.size(), 1u);
    EXPECT_EQ(dialog.Shown[0].Title, "TORVAN: Salva con Nome File Dati");
    // The dialog proposes the loaded data file's name.
    EXPECT_EQ(dialog.Shown[0].FileName, "/dati/prova.dat");
    EXPECT_EQ(dialog.Modes[0], FileDialogMode::Save);
    EXPECT_EQ(state.FileKind, kDataFiles);
    EXPECT_TRUE(box.Calls.empty());
    EXPECT_EQ(Contents(file), DataFileText(state.Data));
    EXPECT_EQ(state.DatFile, "/dati/prova.dat");
    EXPECT_EQ(state.DatOld.N, 0);
    // Saving refreshes nothing and leaves the loaded name and the recent list as they were.
    EXPECT_TRUE(main.Refreshes.empty());
    EXPECT_EQ(state.ErrFlag, 0);
}

TEST_F(SaveCommandTest, ANameWithoutExtensionIsSavedAsADataFile)
{
    const std::string typed = (dir / "misure").string();
    Existing("misure");
    dialog.Answers.push_back(typed);
    Save();
    EXPECT_TRUE(box.Calls.empty()) << "the file without extension is another file";
    // The name typed without an extension gets .DAT, so the existing file without an extension is
    // neither asked about nor touched.
    EXPECT_EQ(Contents(typed + ".DAT"), DataFileText(state.Data));
    EXPECT_EQ(Contents(typed), "old");
}

TEST_F(SaveCommandTest, ExistingFileIsReplacedOnlyAfterYes)
{
    const std::string file = Existing("c.dat");
    // "&No" chooses again, "&Continua" and closing the box end without writing.
    for (int answer : {kNo, kContinua, 0}) {
        dialog.Answers.push_back(file);
        if (answer == kNo)
            dialog.Answers.push_back(std::nullopt);
        box.Calls.clear();
        if (answer != 0)
            box.Answers.push_back(answer);
        Save();
        EXPECT_EQ(Contents(file), "old") << answer;
        ASSERT_EQ(box.Calls.size(), 1u);
        EXPECT_EQ(state.ErrFlag, 0);
    }
    // The dialog is shown twice for kNo and once each for kContinua and for closing: 4 in all.
    EXPECT_EQ(dialog.Shown.size(), 4u);
    const MsgCall& call = box.Calls[0];
    EXPECT_EQ(call.Caller, &main);
    EXPECT_EQ(call.Title, "TORVAN: Salva con Nome File Dati");
    EXPECT_EQ(call.Msg, "FILE " + file + " gia` Esistente: Sovrascrivo?");
    EXPECT_EQ(call.IconNumber, kIconQuestion);
    EXPECT_EQ(call.CmdCap, (std::vector<std::string>{"&Si", "&No", "&Continua"}));
    // Closing the box counts as Continua.
    EXPECT_EQ(call.CloseAnswer, kContinua);

    dialog.Answers.push_back(file);
    box.Answers.push_back(kSi);
    Save();
    EXPECT_EQ(Contents(file), DataFileText(state.Data));
}

TEST_F(SaveCommandTest, FileThatCannotBeOpenedOffersToChooseAgain)
{
    const std::string bad = (dir / "no_dir" / "x.dat").string();
    const std::string good = (dir / "x.dat").string();
    // The first name lies in a folder that doesn't exist, so opening fails. Riprova shows the
    // dialog again, and the second name is saved.
    dialog.Answers = {bad, good};
    box.Answers.push_back(kRiprova);
    Save();
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_EQ(box.Calls[0].Msg, "Specificazione File: " + bad + " ERRATA!");
    EXPECT_EQ(box.Calls[0].IconNumber, kIconQuestion);
    EXPECT_EQ(box.Calls[0].CmdCap, (std::vector<std::string>{"&Riprova", "&Continua"}));
    EXPECT_EQ(dialog.Shown.size(), 2u);
    EXPECT_EQ(Contents(good), DataFileText(state.Data));
    EXPECT_EQ(state.ErrFlag, 0);
}

TEST_F(SaveCommandTest, AFailingWriteLeavesTheOldFileAndSaysSo)
{
    // A read-only folder, a full disk after a first piece, a refused rename.
    for (const auto& [step, error] : {std::pair{WriteStep::Open, EACCES}, std::pair{WriteStep::Write, ENOSPC},
                                      std::pair{WriteStep::Rename, EXDEV}}) {
        const std::string file = Existing("vecchio.dat");
        dialog.Answers = {file};
        box.Calls.clear();
        box.Answers = {kSi};
        {
            FailingWriteCalls failing(step, error);
            Save();
        }
        // The old content survives a failure at any of the three steps, the rename included.
        EXPECT_EQ(Contents(file), "old") << error;
        ASSERT_EQ(box.Calls.size(), 2u) << error;
        EXPECT_EQ(box.Calls[1].Msg, "Scrittura del File: " + file + " NON Riuscita!") << error;
        EXPECT_EQ(box.Calls[1].IconNumber, kIconExclamation);
        EXPECT_EQ(box.Calls[1].CmdCap, (std::vector<std::string>{"&Riprova", "&Continua"}));
        EXPECT_EQ(state.ErrFlag, 0);
    }
}

TEST_F(SaveCommandTest, AFileOrFolderTheUserMayNotWriteIsNamedAsSuch)
{
    // The test folder is opened fully before the inner folder is made inside it.
    fs::permissions(dir, fs::perms::all);
    const fs::path folder = dir / "chiusa";
    fs::create_directory(folder);
    const std::string inFolder = (folder / "aperto.dat").string();
    std::ofstream(inFolder, std::ios::binary) << "old";
    // aperto.dat itself stays writable; only its folder loses write permission, so the message
    // must name the folder.
    fs::permissions(inFolder, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                  ~fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string readOnly = Existing("protetto.dat");
    // protetto.dat is made read-only while its folder stays writable.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const struct {
        std::string File;
        std::string Msg;
    } cases[] = {
        {readOnly, "File: " + readOnly + " Protetto da Scrittura: NON Scritto!"},
        {inFolder, "Cartella: " + folder.string() + " Protetta da Scrittura: File: " + inFolder + " NON Scritto!"},
    };
    AsOrdinaryUser([&] {
        for (const auto& c : cases) {
            dialog.Answers = {c.File};
            box.Calls.clear();
            // Si answers the overwrite question, and Continua on the error box ends the save.
            box.Answers = {kSi, kContinua};
            Save();
            EXPECT_EQ(Contents(c.File), "old") << c.File;
            ASSERT_EQ(box.Calls.size(), 2u) << c.File;
            EXPECT_EQ(box.Calls[1].Msg, c.Msg);
            EXPECT_EQ(box.Calls[1].IconNumber, kIconExclamation);
        }
    });
    // Write permission is given back so that TearDown can remove the folder.
    fs::permissions(folder, fs::perms::all);
}

TEST_F(SaveCommandTest, AFileCutWhileRewrittenInPlaceNamesItsRecoveryCopy)
{
    const std::string file = Existing("uno.dat");
    // The hard link gives the file a second name. The failing truncate step then leaves the file
    // cut short.
    fs::create_hard_link(file, dir / "due.dat");
    dialog.Answers = {file};
    box.Answers = {kSi, kContinua};
    {
        FailingWriteCalls failing(WriteStep::Truncate, EIO);
        Save();
    }
    ASSERT_EQ(box.Calls.size(), 2u);
    // A CR separates the two sentences. Everything after the lead is the recovery copy's path,
    // which must be in the same folder and hold the whole new content.
    const std::string lead = "Scrittura del File: " + file +
                             " Interrotta: il File e` Incompleto!\rIl Nuovo Contenuto Intero e` nel File: ";
    ASSERT_EQ(box.Calls[1].Msg.substr(0, lead.size()), lead);
    const fs::path copy = box.Calls[1].Msg.substr(lead.size());
    EXPECT_EQ(copy.parent_path(), dir);
    EXPECT_EQ(Contents(copy), DataFileText(state.Data));
}

// Nothing but a file can be overwritten: no question whose "&Si" could do
// nothing, the reason the readers give, and the thing left as it was.
TEST_F(SaveCommandTest, WhatIsNoRegularFileIsNamedWithoutAskingToOverwrite)
{
    const fs::path folder = dir / "cartella.dat";
    fs::create_directory(folder);
    const fs::path fifo = dir / "coda.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A data file's name for the full device ("/dev/full" itself would be
    // saved as /dev/full.DAT).
    const fs::path device = dir / "pieno.dat";
    fs::create_symlink("/dev/full", device);
    // The folder listing is taken first, to show that nothing is created or removed.
    const std::vector<std::string> before = Names(dir);
    for (const fs::path& target : {folder, fifo, device}) {
        dialog.Answers = {target.string()};
        box.Calls.clear();
        // Only Continua is queued, because a single box is expected with no overwrite question
        // before it.
        box.Answers = {kContinua};
        Save();
        ASSERT_EQ(box.Calls.size(), 1u) << target;
        // Each target gets the same message, the symlink to a device included.
        EXPECT_EQ(box.Calls[0].Msg, "File: " + target.string() + " NON e` un File Regolare: NON Scritto!");
        EXPECT_EQ(box.Calls[0].Title, "TORVAN: Salva con Nome File Dati");
        EXPECT_EQ(box.Calls[0].IconNumber, kIconQuestion);
        EXPECT_EQ(box.Calls[0].CmdCap, (std::vector<std::string>{"&Riprova", "&Continua"}));
        EXPECT_EQ(state.ErrFlag, 0);
    }
    EXPECT_EQ(Names(dir), before);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(device));
}

// The system takes 255 bytes a part of a name and 4095 in all: a longer
// name is named as too long, not as a wrong name.
TEST_F(SaveCommandTest, ANameLongerThanTheSystemAllowsIsNamedAsTooLong)
{
    std::string longInAll = dir.string();
    // Parts of 200 characters are added until the path is at least 4096 long.
    while (longInAll.size() < 4096)
        longInAll += "/" + std::string(200, 'p');
    // 252 n's plus .dat make a 256-byte last part, the second case has a 256-byte folder part, and
    // the third is over 4095 bytes in all.
    const struct {
        std::string File;
        const char* Limit;
    } cases[] = {
        {(dir / (std::string(252, 'n') + ".dat")).string(), "una Parte ha piu` di 255 Caratteri"},
        {(dir / std::string(256, 'c') / "dati.dat").string(), "una Parte ha piu` di 255 Caratteri"},
        {longInAll + "/dati.dat", "piu` di 4095 Caratteri"},
    };
    for (const auto& c : cases) {
        dialog.Answers = {c.File};
        box.Calls.clear();
        box.Answers = {kContinua};
        Save();
        ASSERT_EQ(box.Calls.size(), 1u) << c.File.size();
        EXPECT_EQ(box.Calls[0].Msg, "Nome File: " + c.File + " Troppo Lungo (" + c.Limit + "): NON Scritto!");
        EXPECT_EQ(box.Calls[0].IconNumber, kIconQuestion);
    }
    // No folder or file was made for any of the names.
    EXPECT_TRUE(Names(dir).empty());
}

TEST_F(SaveCommandTest, NameIsOpenedAsChosen)
{
    // Code page 437: 130 is e acute, 230 mu; upper and lower case kept.
    const std::string file = (dir / "Dati\x82_\xe6.dat").string();
    dialog.Answers.push_back(file);
    Save();
    // The file is found under its UTF-8 spelling, so the chosen name's bytes are converted before
    // the file is opened.
    EXPECT_EQ(Contents(dir / u8"Dati\u00e9_\u00b5.dat"), DataFileText(state.Data));
}

}  // namespace
