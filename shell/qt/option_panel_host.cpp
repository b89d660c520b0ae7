/*
 * Creates the two option panels hidden inside the main window's client area and joins the two menu
 * items to them. Opening a panel sets the main window's title from OpenOptionPanel, places the
 * panel with OptionPanelPlace, shows and raises it, then reapplies the menu state. Each panel's
 * OnClose hides it, takes the title from CloseOptionPanel and reapplies the menus.
 */
#include "shell/qt/option_panel_host.h"

#include "platform/qt/oem_text.h"
#include "platform/qt/screen_metrics.h"
#include "platform/window_rect.h"
#include "shell/option_panels.h"
#include "shell/qt/fra_dir.h"
#include "shell/qt/fra_gra.h"
#include "shell/qt/torvan_window.h"

OptionPanelHost::OptionPanelHost(Torvan& main, RunState& state, QWidget* clientArea, const std::string& programDir)
    : main_(main), state_(state), FraDir_(new FraDir(state, programDir, clientArea)), FraGra_(new FraGra(state, clientArea))
{
    FraDir_->hide();
    FraGra_->hide();
    FraDir_->OnClose = [this](int) { Close(FraDir_); };
    FraGra_->OnClose = [this](int, int background) {
        // The graphics panel's background reaches the main window before the panel closes.
        main_.SetBackground(background);
        Close(FraGra_);
    };
    QObject::connect(main.Action(MenuItem::MenSerImpDir), &QAction::triggered, &main, [this] { MenSerImpDir_Click(); });
    QObject::connect(main.Action(MenuItem::MenSerImpGra), &QAction::triggered, &main, [this] { MenSerImpGra_Click(); });
}

void OptionPanelHost::SetSansFonts(const FontSpec& sans)
{
    FraGra_->SetSansFonts(sans);
}

void OptionPanelHost::LayoutAtStart()
{
    FraDir_->hide();
    FraGra_->LayoutGraphSettings();
}

void OptionPanelHost::MenSerImpDir_Click()
{
    Show(FraDir_, OptionPanel::WorkDir);
    FraDir_->Open();
}

void OptionPanelHost::MenSerImpGra_Click()
{
    FraGra_->Open();
    Show(FraGra_, OptionPanel::GraphSettings);
}

void OptionPanelHost::Show(QFrame* panel, OptionPanel which)
{
    main_.setWindowTitle(OemToQString(OpenOptionPanel(which, main_.Menus())));
    const ScreenMetrics m = ScreenMetricsOf(main_.screen());
    // With no outer rectangle, the width of a default WindowRect is used for the placement.
    const double outerWidth = main_.OuterRectTwips().value_or(WindowRect{}).Width;
    const PanelPlace place = OptionPanelPlace(outerWidth, panel->width() * m.TwipsPerPixelX);
    // The place comes in twips and is converted on each axis with that axis's twips per pixel.
    panel->move(TwipsToPixels(place.Left, m.TwipsPerPixelX), TwipsToPixels(place.Top, m.TwipsPerPixelY));
    panel->setEnabled(true);
    panel->show();
    panel->raise();
    main_.ApplyMenuState();
}

void OptionPanelHost::Close(QFrame* panel)
{
    panel->hide();
    main_.setWindowTitle(OemToQString(CloseOptionPanel(state_, main_.Menus())));
    main_.ApplyMenuState();
}
