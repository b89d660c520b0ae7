/*
 * Tests the fit menu wired to the real main window and output window. Triggering the fit item runs
 * a straight-line fit, shows the output window and leaves the main window enabled and unlocked; a
 * failing fit shows its message while the main window is disabled. WatchingBox records the main
 * window's enabled state at each plain message. It reads that state through a reference to the
 * fixture's watched pointer, which is set only after the window exists.
 */
#include <QAction>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "analysis/qt/fit_menu.h"
#include "app/input_form_continuation.h"
#include "fakes/fake_file_dialog.h"
#include "fakes/fake_input_form.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_services.h"
#include "fakes/fake_sound.h"
#include "line_fit_state.h"
#include "shell/menu_tree.h"
#include "shell/qt/frm_out.h"
#include "shell/qt/torvan_window.h"
#include "state/run_state.h"

namespace {

// Tells whether the main window was enabled while a plain box was open.
class WatchingBox : public FakeMessageBox {
public:
    // A reference to the pointer, not its value, so the fixture can set the pointer after the box
    // is built.
    explicit WatchingBox(const QWidget*& watched) : watched_(watched) {}
    void PlainMsg(const std::string& text, const std::string& title) override
    {
        // Read before the message is recorded; a null pointer counts as not enabled.
        enabledDuringBox = watched_ != nullptr && watched_->isEnabled();
        FakeMessageBox::PlainMsg(text, title);
    }
    bool enabledDuringBox = true;

private:
    const QWidget*& watched_;
};

// The main window with the real output window, the fit menu connected, and
// the data and model of a straight-line fit, b and c free from 1.
struct FitWindow : ::testing::Test {
    QTemporaryDir programDir;
    RunState state;
    const QWidget* watched = nullptr;
    WatchingBox box{watched};
    FrmOut out{state.Grid, state.FntText, state.FntSans};
    FakeFileDialog dialog;
    FakeSound sound;
    FakeLauncher launcher;
    FakeInputForm form;
    ShellServices services{box, out, dialog, sound, launcher, form, RunInputFormContinuation};
    Torvan main{state, services, programDir.path()};

    FitWindow()
    {
        ConnectFitMenu(main, state, services);
        SetLineFit(state, {3.1, 4.9, 7.2, 8.8});
        // Set only now, since main is declared after box.
        watched = &main;
        main.show();
        main.Msg();
    }
};

TEST_F(FitWindow, TheMenuItemFitsAndDrawsThePanel)
{
    ASSERT_TRUE(main.Action(MenuItem::MenAdaAda)->isEnabled());
    main.Action(MenuItem::MenAdaAda)->trigger();
    EXPECT_TRUE(box.Plain.empty());
    EXPECT_TRUE(out.isVisible());
    EXPECT_EQ(out.windowTitle(), QStringLiteral("TORVAN: Adattamento Funzione Dati"));
    // The least-squares line through 3.1, 4.9, 7.2, 8.8 at x = 1 to 4 with equal weights has slope
    // 1.94 and intercept 1.15.
    EXPECT_NEAR(state.Par.ParVal[1], 1.94, 1e-9);
    EXPECT_NEAR(state.Par.ParVal[2], 1.15, 1e-9);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(main.Lock().IsHeld());
}

TEST_F(FitWindow, TheMainWindowIsHeldWhileTheCommandRuns)
{
    // A zero dy at point 2 makes the fit stop with one plain message.
    state.Data.DatDy[2] = 0;
    main.Action(MenuItem::MenAdaAda)->trigger();
    ASSERT_EQ(box.Plain.size(), 1u);
    EXPECT_FALSE(box.enabledDuringBox);
    EXPECT_TRUE(main.isEnabled());
}

}  // namespace
