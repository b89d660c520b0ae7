#pragma once
// The main window's menu tree as Qt actions, one per item; a submenu's
// action is its title in the parent menu.
#include <QAction>
#include <QMenuBar>
#include <array>

#include "shell/menu_state.h"

class MenuActions {
public:
    // Builds every menu and item on bar, in display order.
    explicit MenuActions(QMenuBar* bar);

    QAction* operator[](MenuItem item) const { return actions_[static_cast<std::size_t>(item)]; }

    // Captions, enabled, visible and checked states of every item.
    void Apply(const MenuState& menus) const;

private:
    std::array<QAction*, kMenuItemCount> actions_{};
};
