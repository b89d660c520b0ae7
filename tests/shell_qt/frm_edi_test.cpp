/*
 * Drives the Qt editor window FrmEdi through EditFile, with fakes for message boxes, output
 * window, file dialog, sound and input form. The tests check that the main window stays disabled
 * while the editor is open and is enabled again by every way out, that saving writes CR LF line
 * ends and keeps every byte, how errors, missing files, folders and refused characters are
 * reported, the special-character panel, the plain-text area used for large files with its edit
 * menu, and printing to PDF.
 */
#include "app/input_form_continuation.h"
#include "shell/qt/frm_edi.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/saved_file_check.h"
#include "fakes/fake_file_dialog.h"
#include "fakes/fake_input_form.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "fakes/fake_sound.h"
#include "platform/qt/oem_text.h"
#include "platform/qt/program_launcher.h"
#include "platform/qt/screen_metrics.h"
#include "platform/qt/window_lock.h"
#include "shell/edit_file.h"
#include "shell/editor_leave.h"
#include "shell/main_window.h"
#include "shell/shell_services.h"
#include "state/run_state.h"
#include "support/pdf_output.h"

namespace {

const FontSpec kText{"Courier New", 10, false, true};

// A plain widget that is the main window for these tests, so the editor's lock can disable it and
// isEnabled can be read; Msg does nothing and the outer rectangle comes from the widget's own
// geometry.
class MainStandIn : public QWidget, public MainWindow {
public:
    void Msg() override {}
    std::optional<WindowRect> OuterRectTwips() const override { return ::OuterRectTwips(*this, ScreenMetricsOf()); }
};

// Reads the whole file as raw bytes, so line endings and codes are compared exactly.
std::string Bytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FrmEdiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.setGeometry(100, 100, 900, 700);
        main.show();
        // Saving and leaving go through the shell's own handlers, save with CheckSavedFile and
        // leaving through MayLeaveEditor, so questions and error reports reach the fakes.
        editor.SetSaveAndExit([this] { MnuFilSav_Click(state, box, out, editor, CheckSavedFile); });
        editor.SetMayLeave([this] { return MayLeaveEditor(box, editor); });
    }

    std::string MakeFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Opens a file of the given kind in the editor as the program would, through the main window
    // and services.
    void Edit(const std::string& file, int kind) { EditFile(state, services, main, editor, file, kind); }
    // The edit control in use, which switches between the two text areas with the file's size.
    QPlainTextEdit* Area() const { return editor.EdCtl(); }
    void Type(const QString& text)
    {
        // Inserting through the cursor replaces any selection and leaves the caret after the text.
        QTextCursor cursor = Area()->textCursor();
        cursor.insertText(text);
        Area()->setTextCursor(cursor);
    }
    void PutCaret(int position)
    {
        QTextCursor cursor = Area()->textCursor();
        cursor.setPosition(position);
        Area()->setTextCursor(cursor);
    }

    // Members are built in declaration order and later ones hold references to earlier ones: the
    // services to the fakes, the lock to main, the editor to main and the lock.
    QTemporaryDir dir;
    RunState state;
    FakeMessageBox box;
    FakeOutputWindow out;
    FakeFileDialog dialog;
    FakeSound sound;
    QtProgramLauncher launcher;
    FakeInputForm form;
    ShellServices services{box, out, dialog, sound, launcher, form, RunInputFormContinuation};
    MainStandIn main;
    WindowLock lock{&main};
    FrmEdi editor{&main, lock, kText};
};

TEST_F(FrmEdiTest, TheEditorHoldsTheMainWindowUntilEveryWayOut)
{
    const std::string data = MakeFile("dati.dat", "x\r\ny\r\n2\r\n1 2 3\r\n4 5 6\r\n");
    const std::string graph = MakeFile("figura.gra", "PAGINA\r\n");
    const struct {
        const char* Name;
        std::string File;
        int Kind;
        std::function<void(FrmEdi&)> Leave;
    } cases[] = {
        {"Rinuncia e Esci", data, kDataFiles, [](FrmEdi& e) { e.MnuFilRin_Click(); }},
        {"frame close", data, kDataFiles, [](FrmEdi& e) { e.close(); }},
        {"clean data file saved", data, kDataFiles, [](FrmEdi& e) { e.MnuFilSav_Click(); }},
        {"graph file saved", graph, kGraphFiles, [](FrmEdi& e) { e.MnuFilSav_Click(); }},
    };
    // Each case opens the editor, which must disable the main window, and leaves by one way; a
    // clean file saved or any exit without changes asks nothing.
    for (const auto& c : cases) {
        Edit(c.File, c.Kind);
        EXPECT_TRUE(editor.isVisible()) << c.Name;
        EXPECT_TRUE(editor.isEnabled()) << c.Name;
        EXPECT_FALSE(main.isEnabled()) << c.Name;
        c.Leave(editor);
        EXPECT_FALSE(editor.isVisible()) << c.Name;
        EXPECT_TRUE(main.isEnabled()) << c.Name;
    }
    EXPECT_TRUE(box.Calls.empty());
    // Saving an unchanged graph file writes back the same bytes.
    EXPECT_EQ(Bytes(graph), "PAGINA\r\n");
}

TEST_F(FrmEdiTest, ADataFileWithErrorsAsksAndEachAnswerEndsRight)
{
    const std::string file = MakeFile("errato.dat", "x\r\ny\r\n1\r\n1 2 3\r\n");
    Edit(file, kDataFiles);
    // Typing at the start adds the line "1 a 3", which the check after saving rejects.
    Type(QStringLiteral("1 a 3\n"));

    box.Answers = {1};  // "&Continua Modifica"
    editor.MnuFilSav_Click();
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_EQ(box.Calls[0].Caller, &editor);
    EXPECT_EQ(box.Calls[0].CmdCap.size(), 3u);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(main.isEnabled());
    // The file was already written before the question, with the typed line first and CR LF
    // endings, so going on editing changes nothing on disk.
    EXPECT_EQ(Bytes(file), "1 a 3\r\nx\r\ny\r\n1\r\n1 2 3\r\n");

    box.Answers = {3};  // "&Visualizza Errori"
    editor.MnuFilSav_Click();
    // Viewing the errors opens the output window over the editor, which stays open for another
    // try.
    ASSERT_EQ(out.Calls.size(), 1u);
    EXPECT_EQ(out.Calls[0].Caller, &editor);
    EXPECT_TRUE(editor.isVisible());

    box.Answers = {2};  // "&Ignora e Esci"
    editor.MnuFilSav_Click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(FrmEdiTest, AMissingFileIsAskedAboutAndNoLeavesNothingOpen)
{
    const std::string file = dir.filePath(QStringLiteral("nuovo.gra")).toStdString();
    // Answers are button numbers counted from 1, used in turn by each question.
    box.Answers = {2};  // "  &No  "
    Edit(file, kGraphFiles);
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_EQ(box.Calls[0].CmdCap, (std::vector<std::string>{"  &Si  ", "  &No  "}));
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(main.isEnabled());

    box.Answers = {1};  // "  &Si  "
    Edit(file, kGraphFiles);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(Area()->toPlainText().isEmpty());
    // Answering yes opens an empty editor but creates no file until the first save.
    EXPECT_FALSE(std::filesystem::exists(file));
    Type(QStringLiteral("PAGINA"));
    editor.MnuFilSav_Click();
    // The saved text gets a CR LF although none was typed.
    EXPECT_EQ(Bytes(file), "PAGINA\r\n");
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(FrmEdiTest, EveryCodeOfTheFileComesBackThroughTheEditArea)
{
    std::string line;
    // Builds a line of every byte value but the newline, a NUL and a lone CR included, twice, and
    // checks that opening and saving gives the file back byte for byte with no message.
    for (int code = 0; code < 256; ++code)
        if (code != '\n')
            line += static_cast<char>(code);
    const std::string bytes = line + "\r\n" + line + "\r\n";
    const std::string file = MakeFile("codici.gra", bytes);
    Edit(file, kGraphFiles);
    editor.MnuFilSav_Click();
    EXPECT_TRUE(box.Calls.empty());
    EXPECT_EQ(Bytes(file), bytes);
}

TEST_F(FrmEdiTest, ATypedEuroSignIsRefusedAndTheEditorKeepsItsText)
{
    const std::string file = MakeFile("euro.gra", "PAGINA\r\n");
    Edit(file, kGraphFiles);
    Type(QStringLiteral("\u20AC"));
    editor.MnuFilSav_Click();
    // The euro sign is refused on save: the message names it by code point with its row and
    // column, and the file, the editor and the main window's lock stay as they were.
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_NE(box.Calls[0].Msg.find("U+20AC alla Riga 1, Colonna 1"), std::string::npos) << box.Calls[0].Msg;
    EXPECT_EQ(Bytes(file), "PAGINA\r\n");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(Area()->toPlainText(), QStringLiteral("\u20ACPAGINA\n"));
}

TEST_F(FrmEdiTest, ThePanelInsertsBeforeTheCaretWhichStays)
{
    Edit(MakeFile("greco.dat", "abc\r\n"), kDataFiles);
    // The panel has 128 cells, cell k for code 128 + k: cell 0 shows Ç and the last cell is blank.
    ASSERT_EQ(editor.LblChr().size(), 128u);
    EXPECT_EQ(editor.LblChr()[0]->text(), QStringLiteral(" \u00C7 "));
    EXPECT_EQ(editor.LblChr()[127]->text(), QStringLiteral(" "));

    const struct {
        int Cell;
        QString Text;
    } cases[] = {
        {0xE0 - 128, QStringLiteral("a\u03B1bc\n")},  // alpha
        {127, QStringLiteral("a\u03B1bc\n")},         // the blank cell inserts nothing
        {0, QStringLiteral("a\u00C7\u03B1bc\n")},
    };
    for (const auto& c : cases) {
        // The caret is put back at 1 each time; the chosen character goes in at the caret, which
        // does not move past it, so it stays between "a" and the new character.
        PutCaret(1);
        editor.MnuChrIns_Click();
        EXPECT_TRUE(editor.FraIns()->isVisible());
        // While the panel is open the area is disabled; a click on any cell closes the panel and
        // enables the area again, even the blank cell that inserts nothing.
        EXPECT_FALSE(Area()->isEnabled());
        editor.LblChr_Click(c.Cell);
        EXPECT_EQ(Area()->toPlainText(), c.Text) << c.Cell;
        EXPECT_EQ(Area()->textCursor().position(), 1) << c.Cell;
        EXPECT_FALSE(editor.FraIns()->isVisible());
        EXPECT_TRUE(Area()->isEnabled());
    }
}

TEST_F(FrmEdiTest, ComingBackToTheEditorKeepsThePanelAndAUsableArea)
{
    Edit(MakeFile("a.dat", "abc\r\n"), kDataFiles);
    editor.move(0, 0);
    editor.MnuChrIns_Click();
    // Activating the editor again with the panel open keeps the panel and moves the editor from
    // where it was put.
    editor.Form_Activate();
    EXPECT_TRUE(editor.FraIns()->isVisible());
    const QPoint placed = editor.pos();
    EXPECT_NE(placed, QPoint(0, 0));
    editor.LblChr_Click(127);
    // After the panel has closed, activation leaves the area enabled.
    editor.Form_Activate();
    EXPECT_FALSE(editor.FraIns()->isVisible());
    EXPECT_TRUE(Area()->isEnabled());
}

TEST_F(FrmEdiTest, ALargeFileGoesToThePlainTextAreaWithTheEditMenu)
{
    std::string bytes;
    // Just over 40000 bytes, enough to make the editor use the plain-text area.
    while (bytes.size() <= 40000)
        bytes += "0123456789012345678901234567890123456789\r\n";
    const std::string file = MakeFile("grande.dat", bytes);
    // Answer 2 takes the question's "&Continua" and goes on to open the file.
    box.Answers = {2};  // "&Continua"
    Edit(file, kGraphFiles);
    EXPECT_EQ(Area(), editor.TxtEdi());
    EXPECT_TRUE(editor.TxtEdi()->isVisible());
    EXPECT_FALSE(editor.TxtEdiOld()->isVisible());
    EXPECT_TRUE(editor.MnuMod()->menuAction()->isVisible());
    EXPECT_EQ(Area()->font().pointSize(), 12);

    // The paste item is enabled only when the clipboard holds more than blanks.
    QApplication::clipboard()->setText(QStringLiteral("   "));
    editor.MnuMod_Click();
    EXPECT_FALSE(editor.MnuModInc()->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("XY"));
    editor.MnuMod_Click();
    EXPECT_TRUE(editor.MnuModInc()->isEnabled());

    QTextCursor select = Area()->textCursor();
    select.setPosition(2);
    select.setPosition(4, QTextCursor::KeepAnchor);
    Area()->setTextCursor(select);
    // Pasting "XY" over the selected "23" inserts it at the selection's start and keeps "23",
    // giving "01XY23456".
    editor.MnuModInc_Click();
    EXPECT_TRUE(Area()->toPlainText().startsWith(QStringLiteral("01XY23456")));

    editor.MnuFilRin_Click();
    // A small file goes back to the other area and hides the edit menu again.
    Edit(MakeFile("piccolo.dat", "1\r\n"), kDataFiles);
    EXPECT_FALSE(editor.MnuMod()->menuAction()->isVisible());
    EXPECT_EQ(Area(), editor.TxtEdiOld());
}

TEST_F(FrmEdiTest, EscapeGivesUpTheCharacterChoiceThenAsksBeforeDroppingTheText)
{
    const std::string file = MakeFile("esc.gra", "PAGINA\r\n");
    Edit(file, kGraphFiles);
    Type(QStringLiteral("X"));
    editor.MnuChrIns_Click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The first Escape only closes the character panel; no question is asked and the typed text
    // stays.
    QApplication::sendEvent(&editor, &escape);
    EXPECT_FALSE(editor.FraIns()->isVisible());
    EXPECT_TRUE(Area()->isEnabled());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(Area()->toPlainText(), QStringLiteral("XPAGINA\n"));
    EXPECT_TRUE(box.Calls.empty());

    // "&No", and closing the question, keep the text.
    for (const int answer : {2, 0}) {
        box.Answers.clear();
        // An empty list gives answer 0, the question closed, which keeps the text like "&No".
        if (answer != 0)
            box.Answers.push_back(answer);
        QApplication::sendEvent(&editor, &escape);
        EXPECT_TRUE(editor.isVisible()) << answer;
        EXPECT_FALSE(main.isEnabled()) << answer;
        EXPECT_EQ(Area()->toPlainText(), QStringLiteral("XPAGINA\n"));
    }
    ASSERT_EQ(box.Calls.size(), 2u);
    const MsgCall& question = box.Calls[0];
    EXPECT_EQ(question.Caller, &editor);
    EXPECT_EQ(question.Title, "TORVAN: Modifica File Grafico");
    EXPECT_EQ(question.Msg, "Modifiche NON Salvate: Esco Senza Salvare?");
    EXPECT_EQ(question.IconNumber, kIconQuestion);
    EXPECT_EQ(question.CmdCap, (std::vector<std::string>{"&Si", "&No"}));

    box.Answers = {1};  // "&Si"
    QApplication::sendEvent(&editor, &escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(main.isEnabled());
    // Leaving with "&Si" drops the typed "X" without saving.
    EXPECT_EQ(Bytes(file), "PAGINA\r\n");
}

TEST_F(FrmEdiTest, TheFrameAsksBeforeDroppingTheTextAndTheProgramsEndAsksOnce)
{
    const std::string file = MakeFile("frame.dat", "x\r\n");
    Edit(file, kDataFiles);
    Type(QStringLiteral("nuovo "));
    box.Answers = {2};  // "&No"
    // Closing the frame with unsaved text asks; "&No" keeps the editor open with the text.
    editor.close();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(Area()->toPlainText(), QStringLiteral("nuovo x\n"));
    box.Answers = {1};  // "&Si"
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(box.Calls.size(), 2u);

    // "&Rinuncia e Esci" is the user's own choice: no question.
    Edit(file, kDataFiles);
    Type(QStringLiteral("ancora "));
    editor.MnuFilRin_Click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(box.Calls.size(), 2u);

    // The end of the program asks once; the editor it closed asks nothing
    // more when every window is then closed.
    Edit(file, kDataFiles);
    Type(QStringLiteral("fine "));
    box.Answers = {1};  // "&Si"
    // MayEndProgram asks the one question and returns true on yes; the close that follows asks
    // nothing, so the count of boxes rises by one only.
    EXPECT_TRUE(MayEndProgram(box, editor));
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(box.Calls.size(), 3u);
    // No way out in this test saved, so the file keeps its first bytes.
    EXPECT_EQ(Bytes(file), "x\r\n");
}

// A large file's text stays with the editor only while it is open, by every
// way out.
TEST_F(FrmEdiTest, TheTextGoesWhenTheEditorCloses)
{
    std::string bytes;
    // Just over 200000 bytes of short lines, far more than the size that takes the plain-text
    // area.
    while (bytes.size() <= 200000)
        bytes += "1.5 2.5 0.1\r\n";
    const std::string file = MakeFile("grande.gra", bytes);
    const struct {
        const char* Name;
        std::function<void(FrmEdi&)> Leave;
    } cases[] = {
        {"Rinuncia e Esci", [](FrmEdi& e) { e.MnuFilRin_Click(); }},
        {"frame close", [](FrmEdi& e) { e.close(); }},
        {"saved", [](FrmEdi& e) { e.MnuFilSav_Click(); }},
    };
    for (const auto& c : cases) {
        box.Answers = {2};  // "&Continua"
        Edit(file, kGraphFiles);
        ASSERT_TRUE(editor.isVisible()) << c.Name;
        EXPECT_GT(editor.TxtEdi()->document()->characterCount(), 180000) << c.Name;
        c.Leave(editor);
        EXPECT_FALSE(editor.isVisible()) << c.Name;
        // Both areas' documents are emptied on leaving, whichever area held the text.
        EXPECT_TRUE(editor.TxtEdi()->document()->isEmpty()) << c.Name;
        EXPECT_TRUE(editor.TxtEdiOld()->document()->isEmpty()) << c.Name;
    }
    // The saved case wrote the unchanged text back byte for byte.
    EXPECT_EQ(Bytes(file), bytes);
}

// The document holds a large file's lines a block of many lines at a time
// (a block per line cost far more than the text); the user still sees,
// copies and saves every line as it is.
TEST_F(FrmEdiTest, ALargeFileKeepsEveryLineThroughTheArea)
{
    std::string bytes;
    QString shown;
    for (int i = 0; i < 5000; ++i) {
        const std::string line = "riga " + std::to_string(i) + (i % 7 == 0 ? " \xE0\xE1" : "") +
                                 std::string(static_cast<std::size_t>(i % 50), '.');
        bytes += line + "\r\n";
        shown += OemToQString(line) + QLatin1Char('\n');
    }
    const std::string file = MakeFile("righe.gra", bytes);
    box.Answers = {2};  // "&Continua"
    Edit(file, kGraphFiles);
    ASSERT_EQ(Area(), editor.TxtEdi());
    // Fewer than 500 blocks for 5000 lines shows that a block holds many lines.
    EXPECT_LT(Area()->document()->blockCount(), 5000 / 10);
    EXPECT_EQ(Area()->toPlainText(), shown);

    QTextCursor select = Area()->textCursor();
    select.setPosition(0);
    select.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    Area()->setTextCursor(select);
    editor.MnuModCop_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("riga 0 \u03B1\u00DF\nriga 1.\n"));

    // Typing replaces the selection, so the save writes "nuova" in place of the first two lines,
    // then the file from "riga 2" on.
    Type(QStringLiteral("nuova\n"));
    editor.MnuFilSav_Click();
    EXPECT_EQ(Bytes(file), "nuova\r\n" + bytes.substr(bytes.find("riga 2")));
}

TEST_F(FrmEdiTest, AFolderIsNamedAsNoRegularFileAndTheEditorStaysClosed)
{
    // Naming the temporary folder itself as a function file is refused with one message, and the
    // editor does not open.
    Edit(dir.path().toStdString(), kFunctionFiles);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(main.isEnabled());
    ASSERT_EQ(box.Calls.size(), 1u);
    EXPECT_EQ(box.Calls[0].Msg, "FILE Funzioni " + dir.path().toStdString() + " NON e` un File Regolare!");
}

class FrmEdiPrint : public FrmEdiTest {
protected:
    void SetUp() override
    {
        // Printing is tested only without a system printer, so the pages go to PDF files that pdf
        // collects; the PDF output must be ready before the base set-up runs.
        if (HasSystemPrinter())
            GTEST_SKIP() << "a system printer would print the test pages";
        ASSERT_TRUE(pdf.IsValid());
        FrmEdiTest::SetUp();
    }
    PdfOutput pdf;
};

TEST_F(FrmEdiPrint, PrintsTheWholeTextLineByLine)
{
    std::string bytes = "legenda \xE0\xE1\r\n";
    // A legend line with two high codes, then 90 numbered lines, enough for at least two pages.
    for (int i = 1; i <= 90; ++i)
        bytes += "riga " + std::to_string(i) + "\r\n";
    Edit(MakeFile("stampa.dat", bytes), kDataFiles);
    editor.MnuPri_Click();
    const QStringList files = pdf.Files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_GE(ReadPdfInfo(files.front()).Pages, 2);
    const QString text = PdfText(files.front());
    // The legend comes out converted and the last line is present, so the text was printed whole
    // and the editor stays open afterwards.
    EXPECT_TRUE(text.contains(QStringLiteral("legenda \u03B1\u00DF"))) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("riga 90")));
    EXPECT_TRUE(editor.isVisible());
}

}  // namespace
