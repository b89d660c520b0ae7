/*
 * Drives the Qt input form through its modal loop, using a fake message box and a fake sound, and
 * checks three things: how the editor moves between rows, when a row is refused, and what the form
 * writes back. The fixture builds a three-row description and opens an InpForm on it. Show then
 * queues the user's actions on a zero-delay timer, so they run inside the loop that ShowModal
 * starts. The checks read the window only through its widgets: the editor's geometry tells which
 * row it sits on, and the label texts and palettes tell what each row shows.
 */
#include "shell/qt/inp_frm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "fakes/fake_message_box.h"
#include "fakes/fake_sound.h"
#include "formula/cmp_formula.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/screen_metrics.h"
#include "platform/qt/window_lock.h"
#include "shell/inp_form.h"
#include "shell/qt/set_form_fonts.h"

namespace {

// The form font, used by the fixture's InpFrm and by SetFormFonts; the font test expects it to
// resolve to a fixed-pitch face.
const FontSpec kForm{"Courier New", 10, false, true};

// The window that opens the form. It computes its outer rectangle in twips from its own geometry
// and the screen metrics, and Show checks that it is disabled while the form is modal.
class CallerWindow : public QWidget, public ProgramWindow {
public:
    std::optional<WindowRect> OuterRectTwips() const override { return ::OuterRectTwips(*this, ScreenMetricsOf()); }
};

// Two number rows and a formula row over the data columns.
InpDesc Rows()
{
    InpDesc desc;
    NewInpDesc(desc, InpPurposeCode::None, "TORVAN: Prova", 8, 40);
    // Rows are numbered from 1, so these three become desc.Rows[1..3] and lblVal()[1..3]. The
    // third item of each entry is the value the editor first shows; the last picks the check,
    // under which "2,5" is refused on a number row and "x+" on the function row.
    AddInpRow(desc, {"a", {2, 2, 3}, "1.5", {2, 6, -18}, "#Number"});
    AddInpRow(desc, {"b", {3, 2, 3}, "-2", {3, 6, -18}, "#Number"});
    AddInpRow(desc, {"dy", {4, 2, 3}, "dy", {4, 6, 30}, "#Function@y@x,y,dx,dy@ @ @"});
    desc.Frames = {{1, 1, 8, 40, 3}};
    desc.Titles = {{"Valori", 1, 20, 1}};
    return desc;
}

// Sends a bare key press straight to the widget, so it needs neither focus nor an active window;
// no release follows.
void Key(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Sends only a left-button press at (2,2); the tests expect the editor to move to the field on the
// press alone.
void Click(QWidget* target)
{
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &click);
}

class InpFrmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The caller is shown before the form opens over it, and the form gets the lock built on
        // the caller; Show checks that the caller is disabled while the form runs.
        caller.setGeometry(100, 100, 800, 600);
        caller.show();
        frm.SetCallerLock(&lock);
    }

    // Shows the form and plays the user's part while its modal loop runs;
    // a form the user left open (a failed check) is closed after it.
    void Show(std::function<void()> user)
    {
        // A zero-delay timer fires only once ShowModal's loop is running, so the checks and the
        // user's part happen while the form is modal. The reject afterwards keeps ShowModal from
        // waiting forever when a step leaves the form open.
        QTimer::singleShot(0, [this, user] {
            EXPECT_EQ(QApplication::activeModalWidget(), &frm);
            EXPECT_FALSE(caller.isEnabled());
            user();
            if (frm.isVisible())
                frm.reject();
        });
        // Blocks until the form closes, either through the user's part or through the reject
        // above.
        frm.ShowModal(form, &caller);
    }

    // What each row shows: the editor's text where the shown editor covers
    // its field, the field's text elsewhere.
    std::vector<QString> ShownValues() const
    {
        std::vector<QString> shown;
        const QLineEdit* editor = frm.txtGet();
        // Index 0 of lblVal is skipped, because the fields are numbered from 1 like the rows.
        for (std::size_t i = 1; i < frm.lblVal().size(); ++i) {
            const QLabel* field = frm.lblVal()[i];
            // The editor counts only while visible; a hidden editor leaves the label's own text as
            // the shown value.
            const bool covered = editor->isVisible() && editor->geometry().intersects(field->geometry());
            shown.push_back(covered ? editor->text() : field->text());
        }
        return shown;
    }

    // The row under the editor, from where the window put it.
    int EditorRow() const
    {
        // The editor must lie wholly inside one field to count as being on that row; 0 means it
        // lies inside none.
        const QRect editor = frm.txtGet()->geometry();
        for (std::size_t i = 1; i < frm.lblVal().size(); ++i)
            if (frm.lblVal()[i]->geometry().contains(editor))
                return static_cast<int>(i);
        return 0;
    }

    // Members are built in declaration order, and each later one takes earlier ones: lock takes
    // caller, frm takes grid, form takes desc, cmp and the fakes. Declaring one above what it uses
    // would hand it an unbuilt object.
    CallerWindow caller;
    WindowLock lock{&caller};
    CellGrid grid;
    InpFrm frm{grid, kForm};
    // Tests may change desc before form.Open(), and accepted values are read back from desc.Rows
    // after the form closes.
    InpDesc desc = Rows();
    CmpFormula cmp;
    FakeMessageBox box;
    FakeSound sound;
    InpForm form{desc, cmp, box, sound};
};

TEST_F(InpFrmTest, ArrowsAndEnterMoveTheEditorAndEscapeCancels)
{
    form.Open();
    std::vector<int> rows;
    Show([&] {
        EXPECT_EQ(frm.windowTitle(), QStringLiteral("TORVAN: Prova"));
        EXPECT_EQ(frm.lblVal().size(), 4u);
        EXPECT_EQ(frm.txtGet()->text(), QStringLiteral("1.5"));
        // Number fields are right-aligned.
        EXPECT_EQ(frm.lblVal()[2]->alignment() & Qt::AlignRight, Qt::AlignRight);
        rows.push_back(EditorRow());
        // Traced: start on row 1, Down to 2, Down to 3, Down wraps to 1, Up wraps back to 3, and
        // Enter wraps from 3 to 1.
        for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}) {
            Key(frm.txtGet(), key);
            rows.push_back(EditorRow());
        }
        Key(frm.txtGet(), Qt::Key_Escape);
    });
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 1, 3, 1}));
    EXPECT_FALSE(form.Accepted());
    EXPECT_TRUE(caller.isEnabled());
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.lblVal().size(), 1u);  // the fields go with the form
    // Moving between rows that all pass never beeps.
    EXPECT_EQ(sound.Beeps, 0);
}

TEST_F(InpFrmTest, ACommaIsRefusedWithThreeBeepsAndThePointAccepted)
{
    form.Open();
    Show([&] {
        frm.txtGet()->setText(QStringLiteral("2,5"));
        // Enter on a refused value keeps the editor on row 1 with the text as typed, and sounds
        // three beeps.
        Key(frm.txtGet(), Qt::Key_Return);
        EXPECT_EQ(EditorRow(), 1);
        EXPECT_EQ(frm.txtGet()->text(), QStringLiteral("2,5"));
        EXPECT_EQ(sound.Beeps, 3);
        // The refusal shows: the row in the warning colour and a line saying why.
        EXPECT_TRUE(frm.lblMsg()->isVisible());
        EXPECT_EQ(frm.lblMsg()->text(), QString::fromLatin1(kRefusedComma));
        EXPECT_EQ(frm.txtGet()->palette().color(QPalette::Base), ToQColor(InpColRefused));
        EXPECT_EQ(frm.lblVal()[1]->palette().color(QPalette::Window), ToQColor(InpColRefused));
        EXPECT_EQ(frm.lblVal()[2]->palette().color(QPalette::Window), ToQColor(InpColField));
        frm.cmdEse()->click();  // the row still fails: the form stays
        // Each refusal adds three beeps: 3 after Enter, 6 after the click.
        EXPECT_EQ(sound.Beeps, 6);
        EXPECT_TRUE(frm.isVisible());
        EXPECT_EQ(frm.lblMsg()->text(), QString::fromLatin1(kRefusedComma));

        // "2.50" passes and is stored as "2.5" once Down leaves the row.
        frm.txtGet()->setText(QStringLiteral("2.50"));
        Key(frm.txtGet(), Qt::Key_Down);
        EXPECT_EQ(frm.lblVal()[1]->text(), QStringLiteral("2.5"));
        EXPECT_EQ(frm.lblMsg()->text(), QString());
        EXPECT_EQ(frm.lblVal()[1]->palette().color(QPalette::Window), ToQColor(InpColField));
        // The editor's normal colour is InpColLight, while the fields use InpColField.
        EXPECT_EQ(frm.txtGet()->palette().color(QPalette::Base), ToQColor(InpColLight));
        frm.cmdEse()->click();
    });
    EXPECT_TRUE(form.Accepted());
    EXPECT_EQ(desc.Rows[1].InpVal, "2.5");
    EXPECT_EQ(desc.Rows[2].InpVal, "-2");
    // The accepting click adds no beep, since every row now passes.
    EXPECT_EQ(sound.Beeps, 6);
}

TEST_F(InpFrmTest, AClickOnAFieldMovesThereAndRinunciaValidatesNothing)
{
    form.Open();
    Show([&] {
        Click(frm.lblVal()[3]);
        EXPECT_EQ(EditorRow(), 3);
        frm.txtGet()->setText(QStringLiteral("x+"));
        // The failing formula is left in the editor and the form is cancelled: no message box, no
        // beep, and the row keeps "dy".
        frm.cmdRin()->click();
    });
    EXPECT_FALSE(form.Accepted());
    EXPECT_TRUE(box.Plain.empty());
    EXPECT_EQ(sound.Beeps, 0);
    EXPECT_EQ(desc.Rows[3].InpVal, "dy");
}

TEST_F(InpFrmTest, AFailingFormulaShowsItsMessageOnceWhenEseguiIsClicked)
{
    form.Open();
    Show([&] {
        // Moves to row 3 by calling the form object instead of sending a click to the widget.
        form.lblVal_Click(3);
        frm.txtGet()->setText(QStringLiteral("x+"));
        frm.cmdEse()->click();
        // A failing formula shows exactly one message box and three beeps, and the form stays
        // open.
        EXPECT_EQ(box.Plain.size(), 1u);
        EXPECT_TRUE(frm.isVisible());
        EXPECT_EQ(frm.lblMsg()->text(), QStringLiteral("Errore nella Definizione di dy"));
        EXPECT_EQ(frm.lblVal()[3]->palette().color(QPalette::Window), ToQColor(InpColRefused));
        frm.close();  // through the frame: "&Rinuncia"
    });
    EXPECT_FALSE(form.Accepted());
    // Closing through the frame runs no new check, so the count stays at one.
    EXPECT_EQ(box.Plain.size(), 1u);
    EXPECT_EQ(sound.Beeps, 3);
}

// Tab and Shift+Tab move between the rows as Down and Up do: the keyboard
// stays in the editor and a row that fails is not left. The buttons keep
// their Alt keys.
TEST_F(InpFrmTest, TabMovesBetweenTheRowsAndTheButtonsKeepTheirAltKeys)
{
    form.Open();
    Show([&] {
        // The form is made active and the editor focused, because the moves below check that the
        // keyboard focus stays in the editor.
        QApplication::setActiveWindow(&frm);
        frm.txtGet()->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), frm.txtGet());
        frm.txtGet()->setText(QStringLiteral("2,5"));
        // Tab on a refused value acts like Enter: the editor stays on row 1 and three beeps sound.
        QTest::keyClick(frm.txtGet(), Qt::Key_Tab);
        EXPECT_EQ(EditorRow(), 1);
        EXPECT_EQ(sound.Beeps, 3);

        // Another window taking the activation checks nothing.
        QWidget other;
        auto* otherEdit = new QLineEdit(&other);
        other.show();
        QApplication::setActiveWindow(&other);
        otherEdit->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), otherEdit);
        QApplication::setActiveWindow(&frm);
        EXPECT_EQ(sound.Beeps, 3);

        frm.txtGet()->setText(QStringLiteral("2.5"));
        // Traced from row 1: Tab to 2, Tab to 3, Backtab to 2, Shift+Tab to 1, Backtab wraps to 3,
        // Tab wraps to 1. Shift+Tab is tried both as Backtab and as Tab with Shift.
        const struct {
            Qt::Key Key;
            Qt::KeyboardModifiers Modifiers;
            int Row;
        } moves[] = {{Qt::Key_Tab, Qt::NoModifier, 2},      {Qt::Key_Tab, Qt::NoModifier, 3},
                     {Qt::Key_Backtab, Qt::ShiftModifier, 2}, {Qt::Key_Tab, Qt::ShiftModifier, 1},
                     {Qt::Key_Backtab, Qt::ShiftModifier, 3}, {Qt::Key_Tab, Qt::NoModifier, 1}};
        for (const auto& m : moves) {
            QTest::keyClick(frm.txtGet(), m.Key, m.Modifiers);
            EXPECT_EQ(EditorRow(), m.Row) << m.Row;
            EXPECT_EQ(QApplication::focusWidget(), frm.txtGet()) << m.Row;
            EXPECT_TRUE(frm.txtGet()->isVisible()) << m.Row;
            // Wherever the editor sits, the rows show the same three values, so a move neither
            // loses nor copies text.
            EXPECT_EQ(ShownValues(), (std::vector<QString>{"2.5", "-2", "dy"})) << m.Row;
        }

        Click(frm.lblVal()[3]);
        frm.txtGet()->setText(QStringLiteral("x+"));
        // Tab on the failing formula keeps row 3 and shows the one message box.
        QTest::keyClick(frm.txtGet(), Qt::Key_Tab);
        EXPECT_EQ(EditorRow(), 3);
        EXPECT_EQ(box.Plain.size(), 1u);

        frm.txtGet()->setText(QStringLiteral("x+dy"));
        // Alt+E must reach the accepting button; the loop waits at most 100 × 10 ms for the form
        // to close.
        QTest::keyClick(frm.txtGet(), Qt::Key_E, Qt::AltModifier);
        for (int i = 0; i < 100 && frm.isVisible(); ++i)
            QTest::qWait(10);  // a shortcut clicks its button as a click is shown
    });
    EXPECT_TRUE(form.Accepted());
    EXPECT_EQ(desc.Rows[1].InpVal, "2.5");
    EXPECT_EQ(desc.Rows[3].InpVal, "x+dy");
    // Six beeps in all: three for the comma and three for "x+" on Tab; "x+dy" passes and adds
    // none.
    EXPECT_EQ(sound.Beeps, 6);
    EXPECT_EQ(box.Plain.size(), 1u);
}

// After a fit a row holds a long number: "3" typed on entering the row must
// become the value 3, not run on into the exponent of "0.300426E+01".
TEST_F(InpFrmTest, TypingOnEnteringARowReplacesItsValue)
{
    desc.Rows[2].InpVal = "0.300426E+01";
    form.Open();
    Show([&] {
        const struct {
            const char* Move;
            std::function<void()> Enter;
            int Row;
        } moves[] = {
            {"opening", [] {}, 1},
            {"Enter", [&] { QTest::keyClick(frm.txtGet(), Qt::Key_Return); }, 2},
            {"Up", [&] { QTest::keyClick(frm.txtGet(), Qt::Key_Up); }, 1},
            {"Down", [&] { QTest::keyClick(frm.txtGet(), Qt::Key_Down); }, 2},
            {"Tab", [&] { QTest::keyClick(frm.txtGet(), Qt::Key_Tab); }, 3},
            {"click", [&] { Click(frm.lblVal()[2]); }, 2},
        };
        for (const auto& m : moves) {
            m.Enter();
            ASSERT_EQ(EditorRow(), m.Row) << m.Move;
            // After each kind of move the whole, non-empty text is selected, so typed text
            // replaces the value instead of being appended to it.
            EXPECT_EQ(frm.txtGet()->selectedText(), frm.txtGet()->text()) << m.Move;
            EXPECT_FALSE(frm.txtGet()->text().isEmpty()) << m.Move;
        }
        // On row 2 the "3" replaces "0.300426E+01" outright, and Enter stores "3".
        QTest::keyClicks(frm.txtGet(), QStringLiteral("3"));
        EXPECT_EQ(frm.txtGet()->text(), QStringLiteral("3"));
        QTest::keyClick(frm.txtGet(), Qt::Key_Return);
        EXPECT_EQ(frm.lblVal()[2]->text(), QStringLiteral("3"));
        frm.cmdEse()->click();
    });
    EXPECT_TRUE(form.Accepted());
    EXPECT_EQ(desc.Rows[2].InpVal, "3");
}

// Should the focus leave the editor for a button, the row is validated and
// the editor parked; parked, it hides no row's value.
TEST_F(InpFrmTest, AParkedEditorHidesNoValue)
{
    form.Open();
    Show([&] {
        QApplication::setActiveWindow(&frm);
        frm.txtGet()->setFocus();
        QTest::keyClicks(frm.txtGet(), QStringLiteral("4"));
        // Moving the focus to a button checks the typed "4" and parks the editor: InpRow becomes 0
        // and the editor is hidden.
        frm.cmdEse()->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(form.InpRow(), 0);
        EXPECT_FALSE(frm.txtGet()->isVisible());
        EXPECT_EQ(ShownValues(), (std::vector<QString>{"4", "-2", "dy"}));
        Click(frm.lblVal()[1]);
        EXPECT_TRUE(frm.txtGet()->isVisible());
        EXPECT_EQ(EditorRow(), 1);
        // A click back on row 1 brings the stored "4" into the editor, already selected.
        EXPECT_EQ(frm.txtGet()->selectedText(), QStringLiteral("4"));
        frm.reject();
    });
    EXPECT_EQ(sound.Beeps, 0);
}

// Fields overlapped their neighbours and the editor was lower than a line,
// so descenders were cut; and the fields took the start-up's label font.
TEST_F(InpFrmTest, FieldsAndTheEditorHoldWholeLinesInTheFormsFont)
{
    SetFormFonts(&frm, kForm);
    form.Open();
    Show([&] {
        const QFont font = frm.txtGet()->font();
        const QFontMetrics metrics(font);
        EXPECT_TRUE(QFontInfo(font).fixedPitch());
        // QLineEdit keeps a pixel above and below its text.
        EXPECT_GE(frm.txtGet()->height(), metrics.height() + 2);
        ASSERT_EQ(frm.lblVal().size(), 4u);
        for (std::size_t i = 1; i < frm.lblVal().size(); ++i) {
            const QLabel* field = frm.lblVal()[i];
            EXPECT_EQ(field->font(), font) << i;
            // contentsRect leaves out the frame, so the text area itself must fit a whole line.
            EXPECT_GE(field->contentsRect().height(), metrics.height()) << i;
            if (i > 1) {
                // Each field is compared only with the one above it, which is enough for rows laid
                // out in order.
                EXPECT_FALSE(field->geometry().intersects(frm.lblVal()[i - 1]->geometry())) << i;
            }
        }
        frm.reject();
    });
}

TEST_F(InpFrmTest, TheFormKeepsItsSize)
{
    form.Open();
    QSize shown;
    Show([&] {
        shown = frm.size();
        // A larger size is refused while the form is shown.
        frm.resize(shown + QSize(50, 50));
        EXPECT_EQ(frm.size(), shown);
        frm.reject();
    });
    EXPECT_EQ(grid.CharW > 0, true);
    // The width is 40 character widths, which CharW gives in twips, converted at the screen's
    // horizontal twips per pixel; for example, CharW 120 gives 4800 twips, or 320 pixels at 15
    // twips per pixel.
    EXPECT_EQ(shown.width(), TwipsToPixels(40.0 * grid.CharW, ScreenMetricsOf().TwipsPerPixelX));
}

}  // namespace
