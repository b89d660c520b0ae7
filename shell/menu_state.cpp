/*
 * Seeds each item's caption and visibility from the menu tree; panels get their creation texts.
 */
#include "shell/menu_state.h"

MenuState::MenuState()
    : Panel{"Dati: Nessuno ", "Fun.: Nessuno ", "Grafici: Nessuno ", "Fun.Att.: NO ", "Par.Var.: NO "}
{
    for (const MenuNode& node : MenuTree()) {
        MenuItemState& item = (*this)[node.Item];
        item.Caption = node.Caption;
        item.Visible = !node.Hidden;
    }
}
