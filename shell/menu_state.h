#pragma once
// What the main window shows besides its pictures: the state of every menu
// item and the texts of the five status-bar panels. The engine computes it;
// the window only applies it to its widgets.
#include <array>
#include <string>

#include "shell/menu_tree.h"

struct MenuItemState {
    std::string Caption;  // code page 437
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
};

struct MenuState {
    // The states of a freshly created window: every item enabled and
    // visible except the hidden recent-file entries, and the panel texts the
    // status bar gets when it is created.
    MenuState();

    MenuItemState& operator[](MenuItem item) { return Items[static_cast<std::size_t>(item)]; }
    const MenuItemState& operator[](MenuItem item) const { return Items[static_cast<std::size_t>(item)]; }

    std::array<MenuItemState, kMenuItemCount> Items;
    std::array<std::string, 5> Panel;
};
