/*
 * These tests drive the editor's save command, MnuFilSav_Click, with a RunState and fake message
 * box, output window and editor, using CheckSavedFile as the checker. They look at the bytes on
 * disk, whether the editor is still shown, and what the user is asked. Each test works in its own
 * fresh directory, which SetUp creates and TearDown removes. A data file is written and then
 * checked, a graph file is written without a check, and a function file is checked by compiling
 * it. A refused character or a failed write leaves the old file and the typed text in place.
 */
#include "app/saved_file_check.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "fakes/fake_editor_window.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "state/run_state.h"
#include "support/failing_write_calls.h"
#include "support/fresh_dir.h"

namespace {

namespace fs = std::filesystem;

// The fake box's answers are 1-based button numbers, in the order of the error question's CmdCap:
// "&Continua Modifica", "&Ignora e Esci", "&Visualizza Errori".
constexpr int kContinueEditing = 1;
constexpr int kIgnoreAndExit = 2;
constexpr int kShowErrors = 3;

// Both texts have the same layout; kBadData has "a" where the last row needs a number, which the
// check rejects.
const std::u32string kValidData = U"x\ny\n2\n1 2 3\n4 5 6\n";
const std::u32string kBadData = U"x\ny\n2\n1 2 3\n4 a 6\n";

class EditorSaveTest : public ::testing::Test {
protected:
    void SetUp() override { root = FreshTestDir("editor_save_"); }
    void TearDown() override { fs::remove_all(root); }

    // The editor open on a file of the test's directory, holding text.
    void OpenOn(const std::string& name, int kind, const std::u32string& text, EdiArea area = EdiArea::TextBox)
    {
        // The editor opens with an empty caption and text, and the typed text is what the save
        // writes.
        editor.Open({(root / name).string(), kind, area}, "", "");
        editor.Type(text);
    }
    std::string File() const { return editor.Sess.File; }
    std::string OnDisk() const
    {
        // The file is read in binary mode so that CR LF reaches the comparison unchanged.
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Save() { MnuFilSav_Click(state, box, out, editor, CheckSavedFile); }

    fs::path root;
    RunState state;
    FakeMessageBox box;
    FakeOutputWindow out;
    FakeEditorWindow editor;
};

TEST_F(EditorSaveTest, AValidDataFileIsWrittenWithCrLfAndTheEditorCloses)
{
    // The last line has no line end, yet the TextBox area writes CR LF after every line, the last
    // included.
    OpenOn("ok.dat", kDataFiles, U"x\ny\n2\n1 2 3\n4 5 6");
    Save();
    EXPECT_EQ(OnDisk(), "x\r\ny\r\n2\r\n1 2 3\r\n4 5 6\r\n");
    // Shown false means the save closed the editor, and Modified false means nothing is left
    // unsaved.
    EXPECT_FALSE(editor.Shown);
    EXPECT_FALSE(editor.Modified);
    EXPECT_TRUE(box.Calls.empty());
    EXPECT_EQ(state.ErrFlag, kErrOk);
}

TEST_F(EditorSaveTest, AGraphFileClosesAtOnceWithoutACheck)
{
    // The text is not a data file, yet no question follows, because graph files are never checked.
    OpenOn("figura.gra", kGraphFiles, U"questo non e` un file di dati\n");
    Save();
    EXPECT_EQ(OnDisk(), "questo non e` un file di dati\r\n");
    EXPECT_FALSE(editor.Shown);
    EXPECT_TRUE(box.Calls.empty());
}

TEST_F(EditorSaveTest, ADataFileWithErrorsAsksOverTheEditor)
{
    OpenOn("errato.dat", kDataFiles, kBadData);
    box.Answers = {kContinueEditing};
    Save();
    ASSERT_EQ(box.Calls.size(), 1u);
    const MsgCall& call = box.Calls[0];
    EXPECT_EQ(call.Caller, &editor);
    EXPECT_EQ(call.Title, "TORVAN: Modifica File Dati");
    EXPECT_EQ(call.Msg, "Errori nel File Dati: " + File() + " !");
    EXPECT_EQ(call.IconNumber, kIconExclamation);
    EXPECT_EQ(call.CmdCap,
              (std::vector<std::string>{"&Continua Modifica", "&Ignora e Esci", "&Visualizza Errori"}));
    // ErrFlag keeps the check's failure even though the user chose to go on editing.
    EXPECT_NE(state.ErrFlag, kErrOk);
    // Going on editing: the same text, the file already rewritten.
    EXPECT_TRUE(editor.Shown);
    EXPECT_EQ(editor.Typed, kBadData);
    EXPECT_EQ(editor.Focused, 1);
    // The write comes before the check, so the file on disk already holds the bad text.
    EXPECT_EQ(OnDisk(), "x\r\ny\r\n2\r\n1 2 3\r\n4 a 6\r\n");
}

TEST_F(EditorSaveTest, TheErrorListingOpensBesideTheEditor)
{
    OpenOn("errato.dat", kDataFiles, kBadData);
    box.Answers = {kShowErrors};
    Save();
    ASSERT_EQ(out.Calls.size(), 1u);
    const OutShowCall& listing = out.Calls[0];
    EXPECT_EQ(listing.Caller, &editor);
    // The listing is 25 rows by 80 columns and opens with the editor as its caller.
    EXPECT_EQ(listing.Rows, 25);
    EXPECT_EQ(listing.Cols, 80);
    EXPECT_EQ(listing.Buttons, (std::vector<std::string>{"&Continua", "&Stampa", "Co&pia"}));
    EXPECT_EQ(listing.Caption, "TORVAN: Lettura File Dati - ERRORI");
    EXPECT_FALSE(listing.Text.empty());
    EXPECT_TRUE(editor.Shown);
}

TEST_F(EditorSaveTest, IgnoringTheErrorsLeavesTheEditor)
{
    OpenOn("errato.dat", kDataFiles, kBadData);
    box.Answers = {kIgnoreAndExit};
    Save();
    EXPECT_FALSE(editor.Shown);
    EXPECT_TRUE(out.Calls.empty());
}

TEST_F(EditorSaveTest, ClosingTheQuestionGoesOnEditing)
{
    OpenOn("errato.dat", kDataFiles, kBadData);
    // No answer is queued, so the fake box reports the question as closed, and the result is the
    // same as "&Continua Modifica".
    Save();
    EXPECT_TRUE(editor.Shown);
    EXPECT_TRUE(out.Calls.empty());
}

TEST_F(EditorSaveTest, AnUnmappableCharacterKeepsTheOldFileAndTheText)
{
    OpenOn("euro.dat", kDataFiles, kValidData);
    // These bytes, written after opening, stand for a previous save and must survive the refused
    // one.
    std::ofstream(File(), std::ios::binary) << "vecchio\r\n";
    const std::u32string text = U"x\ny\n1\n1 2 3 \u20AC\n";
    editor.Type(text);
    Save();
    // The text is mapped before anything is written, so the refusal leaves the old bytes
    // untouched.
    EXPECT_EQ(OnDisk(), "vecchio\r\n");
    EXPECT_TRUE(editor.Shown);
    EXPECT_TRUE(editor.Modified);
    EXPECT_EQ(editor.Typed, text);
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_EQ(box.Calls[0].Caller, &editor);
    EXPECT_NE(box.Calls[0].Msg.find("Riga 4, Colonna 7"), std::string::npos) << box.Calls[0].Msg;
}

TEST_F(EditorSaveTest, AFailedWriteKeepsTheOldFileIsReportedAndNothingIsChecked)
{
    const std::string fifo = (root / "coda.dat").string();
    // A named pipe in the test directory has to be refused as not a regular file; the check after
    // the loop shows it was not replaced.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // 252 'n' plus ".dat" makes a 256-character name component, one more than the 255 the message
    // names.
    const std::string longName = (root / (std::string(252, 'n') + ".dat")).string();
    const auto failed = [](const std::string& file) { return "Scrittura del File: " + file + " NON Riuscita!"; };
    const auto notRegular = [](const std::string& file) {
        return "File: " + file + " NON e` un File Regolare: NON Scritto!";
    };
    // The first four cases fail on the path, the file type or the name length alone. The last four
    // inject an errno at one write step through FailingWriteCalls, after first writing an old file
    // whose survival is then checked.
    const struct {
        const char* Name;
        std::string File;
        std::optional<WriteStep> Fails;
        int Error;
        std::string Msg;
    } cases[] = {
        {"vanished directory", (root / "sparita" / "x.dat").string(), std::nullopt, 0,
         failed((root / "sparita" / "x.dat").string())},
        {"device", "/dev/full", std::nullopt, 0, notRegular("/dev/full")},
        {"FIFO", fifo, std::nullopt, 0, notRegular(fifo)},
        {"name too long", longName, std::nullopt, 0,
         "Nome File: " + longName + " Troppo Lungo (una Parte ha piu` di 255 Caratteri): NON Scritto!"},
        {"read-only folder", (root / "vecchio.dat").string(), WriteStep::Open, EACCES,
         failed((root / "vecchio.dat").string())},
        {"full disk", (root / "vecchio.dat").string(), WriteStep::Write, ENOSPC,
         failed((root / "vecchio.dat").string())},
        {"failing device", (root / "vecchio.dat").string(), WriteStep::Fsync, EIO,
         failed((root / "vecchio.dat").string())},
        {"refused rename", (root / "vecchio.dat").string(), WriteStep::Rename, EXDEV,
         failed((root / "vecchio.dat").string())},
    };
    for (const auto& c : cases) {
        // The fixture's box is shared across the cases, so earlier calls are cleared each time
        // round.
        box.Calls.clear();
        if (c.Fails)
            std::ofstream(c.File, std::ios::binary) << "vecchio\r\n";
        editor.Open({c.File, kDataFiles, EdiArea::TextBox}, "", "");
        editor.Type(kBadData);
        {
            // The optional confines the injected failure to Save; it ends at the closing brace,
            // before OnDisk reads the file.
            std::optional<FailingWriteCalls> failing;
            if (c.Fails)
                failing.emplace(*c.Fails, c.Error);
            Save();
        }
        if (c.Fails) {
            EXPECT_EQ(OnDisk(), "vecchio\r\n") << c.Name;
        }
        EXPECT_TRUE(editor.Shown) << c.Name;
        EXPECT_TRUE(editor.Modified) << c.Name;
        EXPECT_EQ(editor.Typed, kBadData) << c.Name;
        EXPECT_NE(state.ErrFlag, kErrOk) << c.Name;
        ASSERT_EQ(box.Calls.size(), 1u) << c.Name;
        // After a failed write the only button is "&Continua Modifica", and no check runs, so out
        // stays empty.
        EXPECT_EQ(box.Calls[0].CmdCap, std::vector<std::string>{"&Continua Modifica"}) << c.Name;
        // Only the text up to the first CR is compared, since the message may go on after it.
        EXPECT_EQ(box.Calls[0].Msg.substr(0, box.Calls[0].Msg.find('\r')), c.Msg) << c.Name;
        EXPECT_TRUE(out.Calls.empty()) << c.Name;
    }
    // The pipe still exists, so no write or rename ever replaced it.
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(EditorSaveTest, AFunctionFileIsCheckedByCompilingItsFunctions)
{
    OpenOn("buona.fcn", kFunctionFiles, U"a,b\na*EXP(-b*x)\ndecadimento\n");
    // A function file that compiles closes the editor without a question.
    Save();
    EXPECT_FALSE(editor.Shown);
    EXPECT_TRUE(box.Calls.empty());

    fs::create_directories(root / "misure");
    OpenOn("misure/Errata.fcn", kFunctionFiles, U"a,,b\na*x+b\nnome vuoto\n");
    box.Answers = {kShowErrors};
    Save();
    ASSERT_EQ(box.Calls.size(), 1u);
    // The file is named as the user wrote it: on a file system that tells
    // case apart, its upper-cased name would be another file.
    EXPECT_EQ(box.Calls[0].Title, "TORVAN: Modifica File Funzioni");
    EXPECT_EQ(box.Calls[0].Msg, "Errori nel File Funzioni: " + (root / "misure/Errata.fcn").string() + " !");
    // The faulty text is on disk as typed, with CR LF line ends, before the errors are listed.
    EXPECT_EQ(OnDisk(), "a,,b\r\na*x+b\r\nnome vuoto\r\n");
    ASSERT_EQ(out.Calls.size(), 1u);
    EXPECT_EQ(out.Calls[0].Caption, "TORVAN: Lettura File Funzioni - ERRORI");
    EXPECT_FALSE(out.Calls[0].Text.empty());
    // Compiling for the check leaves no log in state.Cmp.
    EXPECT_TRUE(state.Cmp.CmpLog.empty());
    EXPECT_TRUE(editor.Shown);
}

}  // namespace
