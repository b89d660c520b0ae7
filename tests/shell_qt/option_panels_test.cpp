/*
 * Drives the main window's working-directory and graph-settings panels, each opened from its menu
 * action on a started window. Each test builds a StartedWindow, loads the form, triggers an
 * action, then works the panel through real mouse events or direct calls. It reads back the shared
 * program state and the window's caption and menus. While a panel is open the top menus are
 * disabled; closing it through either button restores them, except that MenAda follows whether a
 * function is defined.
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QDir>
#include <QFontInfo>
#include <gtest/gtest.h>

#include "platform/qt/font_map.h"
#include "shell/choose_file.h"
#include "shell/qt/fra_dir.h"
#include "shell/qt/fra_gra.h"
#include "started_window.h"

namespace {

using enum MenuItem;

// The top-level menus that an open panel must disable.
constexpr MenuItem kTopMenus[] = {MenDat, MenFun, MenGra, MenAda, MenSer};

// Compares trimmed text, since list entries may carry padding; returns -1 when no row matches,
// which ClickRow then rejects through its ASSERT.
int RowNamed(const QListWidget* list, const QString& name)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().trimmed() == name)
            return row;
    return -1;
}

// A click of the mouse at a point of the widget, as the user gives it.
void Click(QWidget* widget, QPoint at)
{
    const QPoint global = widget->mapToGlobal(at);
    // Both press and release are sent, since a list reacts to a whole click; the point is
    // widget-local and the global point is mapped to match it.
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void ClickRow(QListWidget* list, int row)
{
    ASSERT_GE(row, 0);
    // The click goes to the viewport, where a list widget takes its mouse events, at the centre of
    // the item's rectangle.
    Click(list->viewport(), list->visualItemRect(list->item(row)).center());
}

}  // namespace

TEST(OptionPanelsWindow, OpeningAndClosingTogglesTheMenusAndTheCaption)
{
    const struct {
        MenuItem item;
        const char* caption;
        bool funDefined;
        bool viaAccept;
    } cases[] = {
        {MenSerImpDir, "TORVAN: Selezione Directory di Lavoro", false, true},
        {MenSerImpDir, "TORVAN: Selezione Directory di Lavoro", true, false},
        {MenSerImpGra, "TORVAN: Impostazioni Grafiche", true, true},
        {MenSerImpGra, "TORVAN: Impostazioni Grafiche", false, false},
    };
    // Each case gets a fresh StartedWindow, so no state carries over from one case to the next.
    for (const auto& c : cases) {
        StartedWindow s;
        s.window.Form_Load();
        s.state.Mod.FunDefined = c.funDefined;
        s.window.Action(c.item)->trigger();
        EXPECT_EQ(s.window.windowTitle(), c.caption);
        for (MenuItem item : kTopMenus)
            EXPECT_FALSE(s.window.Action(item)->isEnabled()) << MenuNodeOf(item).Name;

        const bool dir = c.item == MenSerImpDir;
        QWidget* panel = dir ? static_cast<QWidget*>(s.window.Options().WorkDir())
                             : static_cast<QWidget*>(s.window.Options().GraphSettings());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_LT(panel->y(), 0) << "the panel starts just above the client area";
        // Button index 1 is used to accept and 0 to cancel; the checks after the click are the
        // same for both.
        QPushButton* button = dir ? s.window.Options().WorkDir()->CmdWrkDir(c.viaAccept ? 1 : 0)
                                  : s.window.Options().GraphSettings()->CmdImpGra(c.viaAccept ? 1 : 0);
        button->click();

        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(s.window.windowTitle(), "TORVAN");
        for (MenuItem item : {MenDat, MenFun, MenGra, MenSer})
            EXPECT_TRUE(s.window.Action(item)->isEnabled()) << MenuNodeOf(item).Name;
        EXPECT_EQ(s.window.Action(MenAda)->isEnabled(), c.funDefined) << c.caption;
    }
}

TEST(OptionPanelsWindow, ADirectoryChosenForDataIsWhereTheFileDialogOpens)
{
    StartedWindow s;
    const QString program = s.programDir.path();
    // The two subdirectories give Dir1 rows to click later.
    for (const char* sub : {"dati", "grafici"})
        QDir(program).mkdir(QString::fromLatin1(sub));
    s.window.Form_Load();
    s.window.Action(MenSerImpDir)->trigger();
    FraDir* panel = s.window.Options().WorkDir();
    EXPECT_EQ(s.state.WrkDirKind, 0);
    EXPECT_EQ(panel->LblWrkDir(0)->font().pointSize(), 8);
    EXPECT_EQ(panel->LblWrkDir(1)->text(), " File Dati:\n " + program);
    EXPECT_EQ(panel->Dir1()->font().family(), ToQFont({"Arial", 9, false, false}).family());
    EXPECT_EQ(panel->Drive1()->itemText(0), "/");
    const QString volume = panel->Drive1()->currentText();
    EXPECT_TRUE(!volume.isEmpty() && program.startsWith(volume)) << "the drive list shows the directory's volume";

    // Clicking kind 1's label only switches WrkDirKind; the stored directory stays as it was.
    Click(panel->LblWrkDir(1), QPoint(4, 4));
    EXPECT_EQ(s.state.WrkDirKind, 1);
    EXPECT_EQ(s.state.WrkDir[1], program.toStdString()) << "showing a kind writes nothing";
    // The drive combo and the list's current row are moved in code; only the user's click on a row
    // may change the choice.
    panel->Drive1()->setCurrentIndex(panel->Drive1()->count() - 1);
    panel->Dir1()->setCurrentRow(0);
    EXPECT_EQ(s.state.WrkDir[1], program.toStdString()) << "moving the lists in code chooses nothing";
    ClickRow(panel->Dir1(), RowNamed(panel->Dir1(), QStringLiteral("dati")));
    EXPECT_EQ(panel->LblWrkDir(1)->text(), " File Dati:\n " + program + "/dati");
    EXPECT_EQ(panel->LblWrkDir(0)->text(), " Tutti i File:\n ");
    EXPECT_GE(RowNamed(panel->Dir1(), QStringLiteral("dati")), 0);
    // Accepting copies kind 1's choice into DatDir and leaves FunDir at the program directory.
    panel->CmdWrkDir(1)->click();

    EXPECT_EQ(s.state.DatDir, (program + "/dati").toStdString());
    EXPECT_EQ(s.state.FunDir, program.toStdString());
    std::string file;
    // A nullopt answer has the fake dialog report a cancel; only the initial directory it was
    // shown with is checked.
    s.dialog.Answers.push_back(std::nullopt);
    ChooseFile(s.state, s.dialog, s.box, &s.window, file, kDataFiles, kChooseRead);
    ASSERT_EQ(s.dialog.Shown.size(), 1u);
    EXPECT_EQ(s.dialog.Shown[0].InitDir, (program + "/dati").toStdString());

    // Cancelling a change of the graph directory leaves it.
    s.window.Action(MenSerImpDir)->trigger();
    // OnClick is called directly instead of through a mouse event; the cancel below shows that
    // kind 3 is the graph directory.
    panel->LblWrkDir(3)->OnClick();
    panel->Dir1()->setCurrentRow(RowNamed(panel->Dir1(), QStringLiteral("grafici")));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(panel->Dir1(), &enter);
    EXPECT_EQ(s.state.WrkDir[3], (program + "/grafici").toStdString()) << "Enter enters the selected row";
    // Cancelling leaves GraDir at the program directory, even though WrkDir[3] had changed.
    panel->CmdWrkDir(0)->click();
    EXPECT_EQ(s.state.GraDir, program.toStdString());
}

TEST(OptionPanelsWindow, GraphSettingsFollowTheControlsAndCancelRestoresThem)
{
    StartedWindow s;
    s.window.Form_Load();
    FraGra* panel = s.window.Options().GraphSettings();
    EXPECT_EQ(QFontInfo(panel->OptOri(0)->font()).pointSize(), 9);
    EXPECT_TRUE(panel->OptOri(0)->isChecked());
    EXPECT_FALSE(panel->isVisible());

    s.window.Action(MenSerImpGra)->trigger();
    EXPECT_TRUE(panel->Image1(0)->isVisible());
    EXPECT_FALSE(panel->Image1(1)->isVisible());
    // Scroll value 5 shows ".5" and sets the zoom to 0.5 at once; later, 20 shows "2.0", so the
    // label is the value divided by ten.
    panel->VScFct(1)->setValue(5);
    EXPECT_EQ(panel->LblFctVal(1)->text(), ".5");
    EXPECT_FLOAT_EQ(s.state.GraZoom[1], 0.5f) << "a magnification changes at once";
    panel->OptOri(1)->setChecked(true);
    // Clicking the visible picture swaps it for the other one.
    Click(panel->Image1(0), QPoint(4, 4));
    EXPECT_TRUE(panel->Image1(1)->isVisible());
    EXPECT_FALSE(panel->Image1(0)->isVisible());
    EXPECT_TRUE(s.state.FigLandscape) << "the orientation waits for \"&Accetta\"";
    // Accepting applies the waiting orientation, and the background index becomes 1.
    panel->CmdImpGra(1)->click();
    EXPECT_FLOAT_EQ(s.state.GraZoom[1], 0.5f);
    EXPECT_FALSE(s.state.FigLandscape);
    EXPECT_EQ(s.state.BackIdx, 1);

    s.window.Action(MenSerImpGra)->trigger();
    panel->VScFct(3)->setValue(20);
    panel->OptOri(0)->setChecked(true);
    panel->Image1(1)->OnClick();
    // Cancelling brings zoom 3 back to 1.0 and leaves the orientation and background as they were
    // when accepted, while the controls stay where the user left them.
    panel->CmdImpGra(0)->click();
    EXPECT_FLOAT_EQ(s.state.GraZoom[3], 1.0f);
    EXPECT_FALSE(s.state.FigLandscape);
    EXPECT_EQ(s.state.BackIdx, 1);
    EXPECT_EQ(panel->LblFctVal(3)->text(), "2.0") << "the controls keep what the user left";
    EXPECT_FALSE(panel->Image1(1)->isHidden()) << "the picture restored is the one shown";
}
