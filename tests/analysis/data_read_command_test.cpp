/*
 * Drives the read-data command and its recent-list variant against a fake dialog, message box,
 * output window and main window, with the shared RunState as the place results land. Each test
 * queues the dialog's answer and runs MenDatLet_Click or MenDatOld_Click. It then checks which
 * fake was called with which text, and how the data set, the recent list, the figure texts and the
 * error flag changed. A good read replaces the data set; a bad file, a missing one or one changed
 * mid-read leaves the earlier data set loaded.
 */
#include "analysis/data_read_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "fakes/fake_file_dialog.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "state/run_state.h"
#include "support/other_user.h"
#include "support/fresh_dir.h"

namespace {

std::string Fixture(const std::string& name)
{
    // The fixtures folder comes from a macro, and the file name is joined to it with a slash.
    return std::string(TORVAN_TEST_DATA) + "/" + name;
}

class ReadCommandTest : public ::testing::Test {
protected:
    RunState state;
    FakeMessageBox box;
    FakeOutputWindow out;
    FakeMainWindow main{state};
    FakeFileDialog dialog;

    // Queues the path the fake dialog will return, then runs the read command once; each call uses
    // up one queued answer.
    void Read(const std::string& name)
    {
        dialog.Answers.push_back(Fixture(name));
        MenDatLet_Click(state, box, out, main, dialog);
    }
};

TEST_F(ReadCommandTest, ValidFileBecomesTheDataSet)
{
    // Figure texts, the difference text and a nonzero error flag are set first, so the test can
    // show that a good read clears all of them.
    state.Fig.GraText = {"", "DATI", "FUNZIONE", "DIFF"};
    state.Fig.DifText = "1 2 3";
    state.ErrFlag = 5;
    Read("commented.dat");

    ASSERT_EQ(dialog.Shown.size(), 1u);
    EXPECT_EQ(dialog.Shown[0].Title, "TORVAN: Lettura File Dati");
    EXPECT_EQ(dialog.Modes[0], FileDialogMode::Open);
    EXPECT_EQ(state.FileKind, kDataFiles);
    EXPECT_TRUE(box.Calls.empty());
    EXPECT_TRUE(out.Calls.empty());

    EXPECT_TRUE(state.DatOk);
    EXPECT_EQ(state.DatFile, Fixture("commented.dat"));
    EXPECT_EQ(state.Data.NDat, 3);
    EXPECT_EQ(state.Data.DatLegX, "#x legend");
    // A new data set empties all four figure texts and the difference text.
    EXPECT_EQ(state.Fig.GraText, (std::array<std::string, 4>{}));
    EXPECT_EQ(state.Fig.DifText, "");
    // The recent list is 1-based: after the first read N is 1 and Entry[1] holds the file.
    EXPECT_EQ(state.DatOld.N, 1);
    EXPECT_EQ(state.DatOld.Entry[1], Fixture("commented.dat"));
    // The main window is refreshed once, with the new file's name.
    EXPECT_EQ(main.Refreshes, std::vector<std::string>{Fixture("commented.dat")});
    EXPECT_EQ(state.ErrFlag, 0);
    EXPECT_EQ(state.DatOld.Sel, 0);
}

TEST_F(ReadCommandTest, InvalidFileKeepsThePreviousDataSetAndSaysSoInOneLine)
{
    // smallest.dat is read first so there is a data set to keep; its two points sit at DatX[1] and
    // DatX[2], with index 0 unused.
    Read("smallest.dat");
    state.Fig.GraText[1] = "DATI";
    Read("many_errors.dat");

    ASSERT_EQ(box.Calls.size(), 1u);
    const MsgCall& call = box.Calls[0];
    EXPECT_EQ(call.Caller, &main);
    EXPECT_EQ(call.Title, "TORVAN: Lettura File Dati");
    // Without the listing option, all the errors become a single message box naming the file, and
    // the output window stays unused.
    EXPECT_EQ(call.Msg, "Errori nella Lettura del File Dati: " + Fixture("many_errors.dat") + "!");
    EXPECT_EQ(call.IconNumber, kIconExclamation);
    EXPECT_EQ(call.CmdCap, std::vector<std::string>{"&Continua"});
    EXPECT_EQ(call.kOriCen, 0);
    EXPECT_EQ(call.kVerCen, 0);
    EXPECT_TRUE(out.Calls.empty());

    EXPECT_EQ(state.DatFile, Fixture("smallest.dat"));
    EXPECT_EQ(state.Data.NDat, 2);
    EXPECT_EQ(state.Data.DatX, (std::vector<double>{0, 1, 4}));
    EXPECT_EQ(state.Fig.GraText[1], "DATI");
    EXPECT_EQ(state.DatOld.N, 1);
    // Two refreshes: one for each command, the failed read included.
    EXPECT_EQ(main.Refreshes.size(), 2u);
    EXPECT_EQ(state.ErrFlag, 0);
}

TEST_F(ReadCommandTest, InvalidFileWithTheListingOptionShowsEveryError)
{
    // With ShowErrList set, the errors go to a 25 by 80 output window instead of the box.
    state.ShowErrList = true;
    Read("five_items.dat");
    EXPECT_TRUE(box.Calls.empty());
    ASSERT_EQ(out.Calls.size(), 1u);
    const OutShowCall& call = out.Calls[0];
    EXPECT_EQ(call.Caller, &main);
    EXPECT_EQ(call.Rows, 25);
    EXPECT_EQ(call.Cols, 80);
    EXPECT_EQ(call.Buttons, (std::vector<std::string>{"&Continua", "&Stampa", "Co&pia"}));
    EXPECT_EQ(call.Caption, "TORVAN: Lettura File Dati - ERRORI");
    EXPECT_EQ(call.Text,
              "***ERR. Linea 5: 1 2 3 4 5\r\n"
              "   le linee Dati DEVONO contenere  3 dati.\r\n");
    EXPECT_FALSE(state.DatOk);
    // With no earlier data set, the file name reads "Nessuno" and the recent list stays empty.
    EXPECT_EQ(state.DatFile, "Nessuno");
    EXPECT_EQ(state.DatOld.N, 0);
}

// A file of many bad lines gives the output window the first errors whole
// and one line for the rest, never a listing as long as the file.
TEST_F(ReadCommandTest, ListingOfAFileOfManyBadLinesIsCapped)
{
    const auto dir = FreshTestDir("read_cmd_");
    const std::string file = (dir / "bad.dat").string();
    {
        std::ofstream bad(file, std::ios::binary);
        bad << "x\r\ny\r\n3\r\n";
        for (int i = 0; i < 100000; ++i)
            bad << "1 2\r\n";
    }
    state.ShowErrList = true;
    dialog.Answers.push_back(file);
    MenDatLet_Click(state, box, out, main, dialog);
    ASSERT_EQ(out.Calls.size(), 1u);
    const std::string& text = out.Calls[0].Text;
    // 150 errors at two lines each make 300 newlines, plus one for the closing line that counts
    // the rest: 301.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 301);
    EXPECT_TRUE(text.starts_with("***ERR. Linea 4: 1 2\r\n   le linee Dati DEVONO contenere  3 dati.\r\n"));
    EXPECT_TRUE(text.ends_with("***ERR. Linea 153: 1 2\r\n   le linee Dati DEVONO contenere  3 dati.\r\n"
                               "***ERR. Altri 99851 Errori NON Elencati\r\n"));
}

TEST_F(ReadCommandTest, CountDifferentFromPointsIsAWarning)
{
    // Ten points are declared and twelve valid ones found. That is only a warning, and the data
    // set takes the twelve found.
    Read("declared_ten_valid_twelve.dat");
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_EQ(box.Calls[0].Title, "TORVAN: Lettura File Dati");
    EXPECT_EQ(box.Calls[0].Msg, "Numero Dati Dichiarati Diverso da Numero Dati Trovati!");
    EXPECT_EQ(box.Calls[0].IconNumber, kIconExclamation);
    EXPECT_EQ(box.Calls[0].CmdCap, std::vector<std::string>{"&Continua"});
    EXPECT_TRUE(state.DatOk);
    EXPECT_EQ(state.Data.NDat, 12);
    EXPECT_EQ(state.DatOld.N, 1);
}

TEST_F(ReadCommandTest, RecentEntryReadsItsFileAgainAndStandsTwice)
{
    Read("smallest.dat");
    Read("commented.dat");
    // The index is 0-based against the 1-based Entry. Index 1 picks Entry[2], which after the two
    // reads is smallest.dat, and no dialog is shown for it.
    MenDatOld_Click(state, box, out, main, dialog, 1);
    EXPECT_EQ(dialog.Shown.size(), 2u);
    EXPECT_EQ(state.DatFile, Fixture("smallest.dat"));
    // The read puts the file at the front again without dropping its older entry, so the list
    // grows to three.
    EXPECT_EQ(state.DatOld.N, 3);
    EXPECT_EQ(state.DatOld.Entry[1], Fixture("smallest.dat"));
    EXPECT_EQ(state.DatOld.Entry[2], Fixture("commented.dat"));
    EXPECT_EQ(state.DatOld.Entry[3], Fixture("smallest.dat"));
    EXPECT_EQ(state.DatOld.Sel, 0);
}

TEST_F(ReadCommandTest, RecentEntryWhoseFileVanishedSaysItNoLongerExists)
{
    Read("smallest.dat");
    const std::string gone = Fixture("no_such_file.dat");
    // Entry[1] is pointed at a missing file; index 0 below selects it.
    state.DatOld.Entry[1] = gone;
    // The message box must be used whichever way the listing option is set.
    for (const bool listing : {true, false}) {
        state.ShowErrList = listing;
        box.Calls.clear();
        MenDatOld_Click(state, box, out, main, dialog, 0);
        EXPECT_TRUE(out.Calls.empty()) << listing;
        ASSERT_EQ(box.Calls.size(), 1u) << listing;
        EXPECT_EQ(box.Calls[0].Msg, "FILE " + gone + " NON Esistente!");
        EXPECT_EQ(box.Calls[0].Title, "TORVAN: Lettura File Dati");
        EXPECT_EQ(box.Calls[0].CmdCap, std::vector<std::string>{"&Continua"});
        EXPECT_EQ(state.DatFile, Fixture("smallest.dat"));
        // The missing entry stays in the list, and the old data set stays loaded.
        EXPECT_EQ(state.DatOld.N, 1);
        EXPECT_EQ(state.DatOld.Sel, 0);
    }
}

TEST_F(ReadCommandTest, CancelledDialogChangesNothingButTheRefresh)
{
    // An empty optional stands for a cancelled dialog.
    dialog.Answers.push_back(std::nullopt);
    MenDatLet_Click(state, box, out, main, dialog);
    EXPECT_FALSE(state.DatOk);
    EXPECT_EQ(state.DatOld.N, 0);
    EXPECT_TRUE(box.Calls.empty());
    // The main window is refreshed even though nothing was read.
    EXPECT_EQ(main.Refreshes.size(), 1u);
    EXPECT_EQ(state.ErrFlag, 0);
}

// The check and the reading are two passes over the file; the warning about
// the count stands between them, and there the file is rewritten. The
// reading must notice, say so and keep the data set.
TEST_F(ReadCommandTest, FileChangedBetweenCheckAndReadIsRefusedAndKeepsTheDataSet)
{
    Read("smallest.dat");
    state.Fig.GraText[1] = "DATI";
    const std::string file = (FreshTestDir("read_cmd_") / "cambia.dat").string();
    {
        std::ofstream out(file, std::ios::binary);
        // Fourteen points are declared but only thirteen lines written, so the check raises the
        // count warning.
        out << "x\r\ny\r\n14\r\n";
        for (int i = 1; i <= 13; ++i)
            out << i << " 1 1\r\n";
    }
    // The fake box runs this hook when it is shown. On the count warning it rewrites the file to
    // two data lines before the command goes on to read it.
    box.OnCall = [&](const MsgCall& call) {
        if (call.Msg.starts_with("Numero Dati"))
            std::ofstream(file, std::ios::binary | std::ios::trunc) << "x\r\ny\r\n14\r\n1 2 3\r\n4 5 6\r\n";
    };
    dialog.Answers.push_back(file);
    MenDatLet_Click(state, box, out, main, dialog);

    // First the count warning, then the message that the file changed during reading.
    ASSERT_EQ(box.Calls.size(), 2u);
    EXPECT_EQ(box.Calls[1].Title, "TORVAN: Lettura File Dati");
    EXPECT_EQ(box.Calls[1].Msg, "Il File Dati " + file + " e` Cambiato durante la Lettura!");
    EXPECT_EQ(box.Calls[1].IconNumber, kIconExclamation);
    // The smallest.dat data set from before is still loaded, with its figure text kept.
    EXPECT_TRUE(state.DatOk);
    EXPECT_EQ(state.DatFile, Fixture("smallest.dat"));
    EXPECT_EQ(state.Data.NDat, 2);
    EXPECT_EQ(state.Data.DatX, (std::vector<double>{0, 1, 4}));
    EXPECT_EQ(state.Fig.GraText[1], "DATI");
    EXPECT_EQ(state.DatOld.N, 1);
    EXPECT_EQ(state.ErrFlag, 0);
}

// A FIFO, a folder or a device at the name is something, but nothing to
// read: chosen in the dialog or from the recent list, the user is told
// that, and reading one never waits for a writer.
TEST_F(ReadCommandTest, NoRegularFileIsToldForWhatItIs)
{
    const auto dir = FreshTestDir("read_cmd_");
    const std::string fifo = (dir / "fifo.dat").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A named pipe, the test folder itself and /dev/null are each tried once through the dialog
    // and once through the recent list.
    for (const std::string& file : {fifo, dir.string(), std::string("/dev/null")}) {
        box.Calls.clear();
        dialog.Answers.push_back(file);
        MenDatLet_Click(state, box, out, main, dialog);
        ASSERT_EQ(box.Calls.size(), 1u) << file;
        EXPECT_EQ(box.Calls[0].Msg, "Il File Dati Specificato: " + file + " NON e` un File Regolare!");

        box.Calls.clear();
        // The recent list is set by hand so that MenDatOld_Click with index 0 picks this entry.
        state.DatOld.N = 1;
        state.DatOld.Entry[1] = file;
        MenDatOld_Click(state, box, out, main, dialog, 0);
        ASSERT_EQ(box.Calls.size(), 1u) << file;
        // The recent-list message begins with FILE instead of the dialog's wording for the chosen
        // file.
        EXPECT_EQ(box.Calls[0].Msg, "FILE " + file + " NON e` un File Regolare!");
        EXPECT_FALSE(state.DatOk) << file;
        EXPECT_TRUE(out.Calls.empty()) << file;
    }
}

TEST_F(ReadCommandTest, FileTheUserMayNotReadIsToldSo)
{
    const auto dir = FreshTestDir("read_cmd_");
    // The folder stays open to others so the file can be reached; the file's own permissions are
    // then removed.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                          std::filesystem::perms::others_exec);
    const std::string file = (dir / "segreto.dat").string();
    std::ofstream(file, std::ios::binary) << "x\r\ny\r\n2\r\n1 2 3\r\n4 5 6\r\n";
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Both commands run inside AsOrdinaryUser. Their messages are gathered into one string, so a
    // single comparison covers both of them and the final data state.
    AsOrdinaryUser([&] {
        std::string messages;
        state.ShowErrList = true;
        dialog.Answers.push_back(file);
        MenDatLet_Click(state, box, out, main, dialog);
        state.DatOld.N = 1;
        state.DatOld.Entry[1] = file;
        MenDatOld_Click(state, box, out, main, dialog, 0);
        for (const MsgCall& call : box.Calls)
            messages += call.Msg + "|";
        // Even with the listing option on, a file that can't be read is reported in the message
        // box.
        EXPECT_EQ(messages + (state.DatOk ? "read" : "not read"),
                  "Il File Dati Specificato: " + file + " NON Puo` Essere Letto: Permesso di Lettura NEGATO!|" +
                      "FILE " + file + " NON Puo` Essere Letto: Permesso di Lettura NEGATO!|not read");
    });
}

}  // namespace
