#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/eval_model.h"
#include "analysis/fit_driver.h"
#include "analysis/fit_panel_layout.h"
#include "app/input_form_continuation.h"
#include "fakes/fake_file_dialog.h"
#include "fakes/fake_input_form.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_services.h"
#include "fakes/fake_sound.h"
#include "line_fit_state.h"
#include "platform/qt/image_surface.h"
#include "shell/qt/frm_out.h"
#include "shell/qt/torvan_window.h"
#include "state/run_state.h"

namespace {

constexpr int kPoints = 12;

// What the screen shows of the output window: the window system's picture,
// not a rendering of the widget made for the asking. Null while the window
// has never been painted on the screen.
QImage OnScreen(const FrmOut& out)
{
    QScreen* screen = out.screen() ? out.screen() : QGuiApplication::primaryScreen();
    return screen->grabWindow(out.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The part of a screen picture that shows the drawing area.
QImage AreaOf(const QImage& screen, const QImage& drawing)
{
    return screen.copy(QRect(QPoint(0, 0), drawing.size()));
}

// The pixels of the cells (row, first column) to (row, last column).
QImage Cells(const QImage& picture, const CellGrid& grid, int row, int first, int last)
{
    const double tw = 15;  // twips per pixel at 96 dpi
    const QRect r(static_cast<int>((first - 1) * grid.CharW / tw), static_cast<int>((row - 1) * grid.CharH / tw),
                  static_cast<int>((last - first + 1) * grid.CharW / tw), static_cast<int>(grid.CharH / tw));
    return picture.copy(r);
}

bool HasInk(const QImage& cells)
{
    for (int y = 0; y < cells.height(); ++y)
        for (int x = 0; x < cells.width(); ++x)
            if (qGray(cells.pixel(x, y)) < 128)
                return true;
    return false;
}

// What the test saw at the first evaluation of each residual vector.
struct Seen {
    QImage screen;
    QImage drawing;
    bool mainEnabled = true;
    bool anyButtonEnabled = true;
    bool visibleAfterUserTriedToClose = false;
};

// The main window with the real output window, holding its lock through
// it, and the data of a line y = 2 x + 1 with a wobble, b and c free from 1.
struct FitOnScreen : ::testing::Test {
    QTemporaryDir programDir;
    RunState state;
    FakeMessageBox box;
    FrmOut out{state.Grid, state.FntText, state.FntSans};
    FakeFileDialog dialog;
    FakeSound sound;
    FakeLauncher launcher;
    FakeInputForm form;
    ShellServices services{box, out, dialog, sound, launcher, form, RunInputFormContinuation};
    Torvan main{state, services, programDir.path()};
    std::vector<Seen> seen;

    FitOnScreen()
    {
        out.SetMainLock(&main.Lock());
        std::vector<double> ys;
        for (int i = 1; i <= kPoints; ++i)
            ys.push_back(2 * i + 1 + 0.3 * std::sin(3.0 * i));
        SetLineFit(state, ys);
        // The output window opens centred on the main window, on the screen.
        main.setGeometry(200, 150, 800, 600);
        main.show();
    }

    // The model, looking at the screen before each residual vector.
    ModelEvaluator Watching()
    {
        return [this, calls = 0](RunState& s, double x) mutable {
            if (calls++ % kPoints == 0)
                Look();
            return EvalCurrentModel(s, x);
        };
    }

    void Look()
    {
        Seen now;
        now.drawing = static_cast<ImageSurface&>(out.Surface()).Image().convertToFormat(QImage::Format_RGB32);
        now.screen = OnScreen(out);
        now.mainEnabled = main.isEnabled();
        now.anyButtonEnabled = false;
        for (const QPushButton* b : out.CmdOut())
            now.anyButtonEnabled = now.anyButtonEnabled || b->isEnabled();
        if (seen.empty()) {
            // The user tries to leave in the middle of the fit.
            out.CmdOut()[0]->click();
            out.CmdOut_Click(0);
            out.close();
            now.visibleAfterUserTriedToClose = out.isVisible();
        }
        seen.push_back(now);
    }
};

TEST_F(FitOnScreen, TheScreenShowsThePanelAndItsFiguresWhileTheFitRuns)
{
    FitDriver(state, box, out, &main, Watching());
    ASSERT_EQ(state.ErrFlag, kErrOk);
    ASSERT_GE(seen.size(), 3u);
    const FitPanelLayout layout = MakeFitPanelLayout(state.Mod.FunText, 1, 2, 2);
    const CellGrid grid = state.Grid;
    const int h = layout.H;

    // Before the first evaluation the empty panel is on the screen.
    const Seen& first = seen.front();
    ASSERT_FALSE(first.screen.isNull()) << "the output window was never painted";
    EXPECT_EQ(AreaOf(first.screen, first.drawing), first.drawing);
    EXPECT_TRUE(HasInk(Cells(first.screen, grid, 4, CentredColumn(h, "Minimizzazione"), h - 2)));
    EXPECT_TRUE(HasInk(Cells(first.screen, grid, 11, layout.L + 6, layout.L + 17))) << "the start value of b";

    // At every evaluation the screen shows all the panel has drawn; once the
    // fit has moved, its chi-square and values are figures of its own.
    bool figuresChanged = false;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        ASSERT_FALSE(s.screen.isNull()) << i;
        EXPECT_EQ(AreaOf(s.screen, s.drawing), s.drawing) << "vector " << i;
        EXPECT_FALSE(s.mainEnabled) << i;
        EXPECT_FALSE(s.anyButtonEnabled) << i;
        const QImage chi = Cells(s.screen, grid, 5, h + 13, h + 22);
        const QImage b = Cells(s.screen, grid, 11, layout.L + 6, layout.L + 17);
        figuresChanged = figuresChanged || (chi != Cells(first.screen, grid, 5, h + 13, h + 22) &&
                                            b != Cells(first.screen, grid, 11, layout.L + 6, layout.L + 17));
    }
    EXPECT_TRUE(figuresChanged) << "the running figures never reached the screen";
    EXPECT_TRUE(first.visibleAfterUserTriedToClose);

    // Afterwards the results are on the screen and the windows act again.
    const QImage drawing = static_cast<ImageSurface&>(out.Surface()).Image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(AreaOf(OnScreen(out), drawing), drawing);
    EXPECT_TRUE(main.isEnabled());
    for (const QPushButton* b : out.CmdOut())
        EXPECT_TRUE(b->isEnabled());
    out.CmdOut_Click(0);
    EXPECT_FALSE(out.isVisible());
}

}  // namespace
