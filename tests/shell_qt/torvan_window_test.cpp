/*
 * Tests the main window against fake services. Each test builds a StartedWindow, most run the
 * start-up through Form_Load, and then they drive menu actions, the lock or close. They check the
 * window, its five status panels, the shared RunState and the calls the fakes recorded. The fake
 * message box records every call and runs its OnCall hook while the box would be open, so a test
 * can see what the window shows behind it.
 */
#include "shell/qt/torvan_window.h"

#include <QApplication>
#include <QScreen>
#include <QElapsedTimer>
#include <functional>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include "fakes/fake_file_dialog.h"
#include "fakes/fake_input_form.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "fakes/fake_sound.h"
#include "platform/qt/font_map.h"
#include "platform/qt/program_launcher.h"
#include "started_window.h"
#include "state/run_state.h"

namespace {

using enum MenuItem;

// Reads the texts of panels 0 to 4 so that a test can compare them all with one array.
std::array<QString, 5> PanelTexts(const Torvan& w)
{
    std::array<QString, 5> texts;
    for (int i = 0; i < 5; ++i)
        texts[i] = w.Panels().Panel(i)->text();
    return texts;
}

}  // namespace

TEST(TorvanWindow, StartUpShowsTheWindowThenTheBoxThenRefreshes)
{
    StartedWindow s;
    bool visibleBehindBox = false;
    std::array<QString, 5> panelsBehindBox;
    bool saveEnabledBehindBox = false;
    // Runs while the start-up box is shown and takes the window's visibility, its panels and the
    // save item's state at that moment. It also checks that no tone has sounded yet, so the later
    // checks show that the tone and the refresh come after the box.
    s.box.OnCall = [&](const MsgCall&) {
        visibleBehindBox = s.window.isVisible();
        panelsBehindBox = PanelTexts(s.window);
        saveEnabledBehindBox = s.window.Action(MenDatSav)->isEnabled();
        EXPECT_TRUE(s.sound.Tones.empty());
    };

    s.window.Form_Load();

    ASSERT_EQ(s.box.Calls.size(), 1u);
    const MsgCall& call = s.box.Calls[0];
    EXPECT_EQ(call.Caller, &s.window);
    EXPECT_EQ(call.Title, "TORVAN Versione Windows 98");
    EXPECT_EQ(call.IconNumber, kIconInformation);
    EXPECT_EQ(call.CmdCap, std::vector<std::string>{"&Continua"});
    EXPECT_EQ(call.kOriCen, 0);
    EXPECT_EQ(call.kVerCen, 0);
    // Three carriage returns split the message into four paragraphs; only the first is compared
    // word for word.
    EXPECT_EQ(std::count(call.Msg.begin(), call.Msg.end(), '\r'), 3);
    EXPECT_EQ(call.Msg.substr(0, call.Msg.find('\r')),
              "La versione 1.0 di TORVAN per Windows 98 e` una versione preliminare che offre praticamente la "
              "stessa funzionalita` della versione 3.6 sviluppata per l'ambiente DOS.");

    EXPECT_TRUE(visibleBehindBox);
    // Behind the box the panels still carry a trailing space and the caption "Grafici:";
    // afterwards they are rewritten without the space and with "Gra.:".
    EXPECT_EQ(panelsBehindBox, (std::array<QString, 5>{"Dati: Nessuno ", "Fun.: Nessuno ", "Grafici: Nessuno ",
                                                        "Fun.Att.: NO ", "Par.Var.: NO "}));
    EXPECT_TRUE(saveEnabledBehindBox) << "refreshed items keep their first states until the box is closed";

    EXPECT_EQ(s.sound.Tones, (std::vector<std::pair<int, int>>{{1000, 1}}));
    EXPECT_EQ(PanelTexts(s.window),
              (std::array<QString, 5>{"Dati: Nessuno", "Fun.: Nessuno", "Gra.: Nessuno", "Fun.Att.: NO", "Par.Var.: NO"}));
    for (MenuItem item : {MenDatSav, MenDatTra, MenFunCar, MenGraDat, MenGraVisFil, MenAda, MenSerPro})
        EXPECT_FALSE(s.window.Action(item)->isEnabled()) << MenuNodeOf(item).Name;
    for (MenuItem item : {MenDat, MenDatLet, MenGra, MenGraLetFil, MenSerCal, MenSerErr})
        EXPECT_TRUE(s.window.Action(item)->isEnabled()) << MenuNodeOf(item).Name;
    EXPECT_FALSE(s.window.Action(MenGraOld2)->isVisible());
    EXPECT_EQ(s.state.DatDir, s.programDir.path().toStdString());
}

TEST(TorvanWindow, ClientAreaIsCentredAboveTheStatusBarInTheWindowsFonts)
{
    StartedWindow s;
    QWidget dialog;
    auto* dialogMenus = new QMenuBar(&dialog);
    s.window.AddSecondaryWindow(&dialog);
    s.window.Form_Load();

    // QRect::bottom is the last row inside the rectangle, so a status bar whose top is bottom + 1
    // starts right under the client area, with no gap or overlap.
    EXPECT_EQ(s.window.centralWidget()->size(), QSize(750, 500));
    EXPECT_EQ(s.window.statusBar()->geometry().top(), s.window.centralWidget()->geometry().bottom() + 1);
    const QRect screen = s.window.screen()->geometry();
    const QRect outer = s.window.frameGeometry();
    // The outer frame, title bar included, must sit exactly centred with the remainder dropped: a
    // 1920 wide screen and a 777 wide frame give a left edge of 1143 / 2 = 571.
    EXPECT_EQ(outer.left(), screen.left() + (screen.width() - outer.width()) / 2);
    EXPECT_EQ(outer.top(), screen.top() + (screen.height() - outer.height()) / 2);

    EXPECT_EQ(s.window.font().family(), ToQFont(s.state.FntText).family());
    EXPECT_EQ(s.window.Panels().Panel(0)->font().family(), ToQFont({"Arial", 9, false, false}).family());
    EXPECT_EQ(s.window.Panels().Panel(0)->font().pointSize(), 9);
    // A window registered through AddSecondaryWindow before Form_Load gets the form font, while
    // both menu bars keep the application's font for menus.
    EXPECT_EQ(dialog.font().family(), ToQFont(s.state.FntForm).family());
    for (const QWidget* menus : {static_cast<QWidget*>(dialogMenus), static_cast<QWidget*>(s.window.menuBar())}) {
        EXPECT_EQ(menus->font().family(), QApplication::font(menus).family()) << "menus keep the system font";
        EXPECT_EQ(menus->font().pointSizeF(), QApplication::font(menus).pointSizeF());
    }

    const auto twips = s.window.OuterRectTwips();
    ASSERT_TRUE(twips.has_value());
    // An inch is 1440 twips, so 800 pixels at 96 logical dots per inch give 12000 twips; the
    // tolerance of one covers rounding.
    EXPECT_NEAR(twips->Width, outer.width() * 1440.0 / s.window.screen()->logicalDotsPerInchX(), 1.0);
}

TEST(TorvanWindow, MenuBarHoldsTheWholeTreeInOrder)
{
    StartedWindow s;
    // Walk the built menus and rebuild the tree's (level, caption) list.
    std::vector<std::pair<int, QString>> built;
    // Walks depth first, each action before its submenu's actions, writing separators as "-". The
    // result lines up item by item with the flat tree of levels and captions.
    std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& actions, int level) {
        for (QAction* a : actions) {
            built.emplace_back(level, a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->menu())
                walk(a->menu()->actions(), level + 1);
        }
    };
    walk(s.window.menuBar()->actions(), 0);

    ASSERT_EQ(built.size(), static_cast<std::size_t>(kMenuItemCount));
    for (int i = 0; i < kMenuItemCount; ++i) {
        EXPECT_EQ(built[i].first, MenuTree()[i].Level) << MenuTree()[i].Name;
        EXPECT_EQ(built[i].second, QString::fromLatin1(MenuTree()[i].Caption)) << MenuTree()[i].Name;
    }
    EXPECT_EQ(s.window.Action(MenSerErr)->text(), "&Visualizzazione Messaggi Errori");
    EXPECT_EQ(s.window.Action(MenGraDifSav)->text(), "Salva File &Differenze");
    EXPECT_TRUE(s.window.Action(MenSerErr)->isCheckable());

    // The separator above a menu's recent-file entries shows while they are hidden.
    for (auto [menu, separator] : {std::pair{MenDat, MenDatSep2}, {MenFun, MenFunSep1}, {MenGra, MenGraSep3}}) {
        QMenu* shown = s.window.Action(menu)->menu();
        // adjustSize lays out the menu without showing it; after that, an empty action rectangle
        // would mean the separator is hidden.
        shown->adjustSize();
        EXPECT_FALSE(shown->actionGeometry(s.window.Action(separator)).isEmpty()) << MenuNodeOf(separator).Name;
    }
}

TEST(TorvanWindow, ErrorListOptionTogglesItsCheckMark)
{
    StartedWindow s;
    s.window.Form_Load();
    QAction* option = s.window.Action(MenSerErr);
    // The option starts unchecked, so each trigger flips the check mark, ShowErrList and the menu
    // record's Checked together: on, off, on.
    for (bool expected : {true, false, true}) {
        option->trigger();
        EXPECT_EQ(option->isChecked(), expected);
        EXPECT_EQ(s.state.ShowErrList, expected);
        EXPECT_EQ(s.window.Menus()[MenSerErr].Checked, expected);
    }
}

TEST(TorvanWindow, MissingCalculatorIsReported)
{
    StartedWindow s;
    s.window.Form_Load();
    // The program directory holds no file named zumet, so the item reports it with its full path
    // in a second box, after the start-up one.
    s.window.Action(MenSerCal)->trigger();
    ASSERT_EQ(s.box.Calls.size(), 2u);
    const MsgCall& call = s.box.Calls[1];
    EXPECT_EQ(call.Title, "TORVAN: Calcolatrice");
    EXPECT_EQ(call.Msg, "Il Programma Calcolatrice: " + s.programDir.path().toStdString() + "/zumet NON Esiste!");
    EXPECT_EQ(call.CmdCap, std::vector<std::string>{"&Continua"});
    EXPECT_EQ(call.Caller, &s.window);
}

TEST(TorvanWindow, CalculatorStartsDetachedWithoutAShell)
{
    StartedWindow s;
    s.window.Form_Load();
    const QString marker = s.programDir.filePath("started");
    QFile zumet(s.programDir.filePath("zumet"));
    ASSERT_TRUE(zumet.open(QIODevice::WriteOnly));
    // A shell script that creates a file named started beside itself when it runs, then made
    // executable for its owner.
    zumet.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
    zumet.close();
    zumet.setPermissions(zumet.permissions() | QFileDevice::ExeOwner);

    s.window.Action(MenSerCal)->trigger();

    QElapsedTimer waited;
    waited.start();
    // The launch does not wait for the program, so the test polls every 20 ms, for up to 10
    // seconds, for the marker file.
    while (!QFile::exists(marker) && waited.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_EQ(s.box.Calls.size(), 1u) << "only the start-up box";

    zumet.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    s.window.Action(MenSerCal)->trigger();
    ASSERT_EQ(s.box.Calls.size(), 2u);
    EXPECT_NE(s.box.Calls[1].Msg.find("NON Puo` Essere Avviato!"), std::string::npos);
}

TEST(TorvanWindow, ClosingTheMainWindowClosesEveryOtherWindow)
{
    StartedWindow s;
    s.window.Form_Load();
    QWidget output;
    output.show();
    QWidget hiddenDialog;
    s.window.close();
    EXPECT_FALSE(s.window.isVisible());
    EXPECT_FALSE(output.isVisible());
    EXPECT_FALSE(hiddenDialog.isVisible());
}

// The run ends when the main window closes: the event loop returns at once,
// with nothing left to wait for.
TEST(TorvanWindow, TheRunEndsWhenTheMainWindowCloses)
{
    StartedWindow s;
    s.window.Form_Load();
    // A zero-delay single shot fires once the event loop is running, so close happens inside exec;
    // exec returning 0 shows that the loop quits with the main window.
    QTimer::singleShot(0, &s.window, [&] { s.window.close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(s.window.isVisible());
}

TEST(TorvanWindow, PanelsShowFileNamesAsWritten)
{
    StartedWindow s;
    s.window.Form_Load();
    s.state.DatOk = true;
    // The panel shows only the name after the last slash, and its plain-text format keeps "<b>" as
    // characters rather than reading it as a tag.
    s.state.DatFile = "/dati/<b>x.dat";
    s.window.Msg();
    EXPECT_EQ(s.window.Panels().Panel(0)->text(), "Dati: <b>x.dat");
    EXPECT_EQ(s.window.Panels().Panel(0)->textFormat(), Qt::PlainText);
}

TEST(TorvanWindow, MenusKeepTheirStatesWhenTheLockGivesTheWindowBack)
{
    StartedWindow s;
    s.window.Form_Load();
    const int owner = 0;
    // Any address serves as the owner token for Take and Release. After the release the window is
    // enabled again, yet the items the start-up refresh disabled stay disabled.
    s.window.Lock().Take(&owner);
    s.window.Lock().Release(&owner);
    EXPECT_TRUE(s.window.isEnabled());
    for (MenuItem item : {MenDatSav, MenAda, MenSerPro})
        EXPECT_FALSE(s.window.Action(item)->isEnabled()) << MenuNodeOf(item).Name;
    EXPECT_TRUE(s.window.Action(MenDat)->isEnabled());
}
