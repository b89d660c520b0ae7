/*
 * Checks how FrmOut behaves while a computation holds the main window's lock through it.
 * HoldForComputation and ReleaseFromComputation nest. Only the last release re-enables the main
 * window and the report's buttons, and while any hold runs, every way of closing or saving is
 * ignored. The fixture builds the main window, its WindowLock and the output window in that order,
 * and it hands the lock to FrmOut before each test.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/window_lock.h"
#include "shell/qt/frm_out.h"

namespace {

const FontSpec kText{"Courier New", 10, false, true};
const FontSpec kSans{"Arial", 9, false, false};
const std::vector<std::string> kPropagationButtons{"&Continua", "&Stampa", "Co&pia", "Salva &File"};

class CallerWindow : public QWidget, public ProgramWindow {
public:
    // Reports no outer rectangle; placement is not checked in these tests.
    std::optional<WindowRect> OuterRectTwips() const override { return std::nullopt; }
};

int EnabledButtons(const FrmOut& out)
{
    int n = 0;
    // Counts only the buttons that are both shown and enabled, so the hidden slots of a shorter
    // report never count.
    for (const QPushButton* b : out.CmdOut())
        n += b->isVisible() && b->isEnabled() ? 1 : 0;
    return n;
}

// The output window over a shown main window whose lock it holds while a
// computation runs.
struct FrmOutHold : ::testing::Test {
    CallerWindow main;
    // Declared after main, just as out is declared after grid, because members are built in
    // declaration order and both take the earlier member.
    WindowLock lock{&main};
    CellGrid grid;
    FrmOut out{grid, kText, kSans};

    FrmOutHold()
    {
        main.show();
        out.SetMainLock(&lock);
    }
};

TEST_F(FrmOutHold, AComputationKeepsTheWindowOpenAndTheMainWindowDisabledUntilItsLastHoldEnds)
{
    int saves = 0;
    // Counts saves and always reports success, so any save attempt made during the hold shows up
    // in saves.
    out.SetSaveFile([&saves] { return ++saves > 0; });
    const struct {
        const char* how;
        std::function<void()> act;
    } tries[] = {
        {"Continua", [&] { out.CmdOut_Click(0); }},
        {"Salva File", [&] { out.CmdOut_Click(3); }},
        {"a click on the button", [&] { out.CmdOut()[0]->click(); }},
        {"the frame", [&] { out.close(); }},
    };

    out.HoldForComputation();
    // A report shown while held has its buttons disabled from the start.
    out.OutShow(nullptr, 10, 50, kPropagationButtons, "T", "");
    // Makes the hold count two, so the first release below must change nothing visible.
    out.HoldForComputation();  // a fit's own hold inside a command's
    for (const auto& t : tries) {
        t.act();
        EXPECT_TRUE(out.isVisible()) << t.how;
        EXPECT_EQ(EnabledButtons(out), 0) << t.how;
        EXPECT_FALSE(main.isEnabled()) << t.how;
    }
    EXPECT_EQ(saves, 0);
    out.ReleaseFromComputation();
    EXPECT_FALSE(main.isEnabled()) << "the outer hold still runs";
    EXPECT_EQ(EnabledButtons(out), 0);
    out.ReleaseFromComputation();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_EQ(EnabledButtons(out), 4);
    out.ReleaseFromComputation();  // one release too many changes nothing
    EXPECT_TRUE(main.isEnabled());
    // Index 3 is Salva File; now that the hold is over, it saves once and closes.
    out.CmdOut_Click(3);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(out.isVisible());
}

TEST_F(FrmOutHold, AReportClosedByAFailedComputationGivesTheFocusBackWhenTheHoldEnds)
{
    out.HoldForComputation();
    out.OutShow(&main, 10, 50, kPropagationButtons, "T", "");
    out.activateWindow();
    // Lets the activation take effect before the report closes, so that there is a focus to give
    // back.
    QApplication::processEvents();
    out.FrmOut_Exit();
    out.ReleaseFromComputation();
    QApplication::processEvents();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

TEST_F(FrmOutHold, WhatTheUserDidDuringTheComputationIsDroppedWhenItEnds)
{
    out.HoldForComputation();
    out.OutShow(nullptr, 10, 50, kPropagationButtons, "T", "");
    // Queued as the window system queues them while nothing reads its events.
    QPushButton* continua = out.CmdOut()[0];
    const QPointF centre = QRectF(continua->rect()).center();
    // Posted events wait in the queue until processEvents, which runs only after the release; the
    // test shows they are still dropped.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(continua, new QMouseEvent(type, centre, continua->mapToGlobal(centre),
                                                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&out, new QCloseEvent);
    out.ReleaseFromComputation();
    QApplication::processEvents();
    EXPECT_TRUE(out.isVisible()) << "neither the click nor the close acts once the computation has ended";
    EXPECT_EQ(EnabledButtons(out), 4);
    continua->click();
    EXPECT_FALSE(out.isVisible()) << "a click made afterwards acts";
}

}  // namespace
