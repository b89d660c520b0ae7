/*
 * Opening and closing an option panel work as a pair on the shared MenuState. Opening disables the
 * top menus and returns a caption that names the panel. Closing enables them again and returns
 * kMainCaption.
 */
#include "shell/option_panels.h"

#include "state/run_state.h"

namespace {

using enum MenuItem;

constexpr MenuItem kTopMenus[] = {MenDat, MenFun, MenGra, MenAda, MenSer};

}  // namespace

std::string OpenOptionPanel(OptionPanel panel, MenuState& menus)
{
    for (MenuItem item : kTopMenus)
        menus[item].Enabled = false;
    return panel == OptionPanel::WorkDir ? "TORVAN: Selezione Directory di Lavoro" : "TORVAN: Impostazioni Grafiche";
}

std::string CloseOptionPanel(const RunState& state, MenuState& menus)
{
    for (MenuItem item : kTopMenus)
        menus[item].Enabled = true;
    // This overrides the loop above: the menu stays off until the model's function is defined.
    menus[MenAda].Enabled = state.Mod.FunDefined;
    return kMainCaption;
}

PanelPlace OptionPanelPlace(double mainOuterWidth, double panelWidth)
{
    // The fixed top of -100 twips puts the panel a little above the client area; for example, an
    // outer width of 9000 and a panel width of 6972 give a left of 1014.
    return {(mainOuterWidth - panelWidth) / 2, -100};
}
