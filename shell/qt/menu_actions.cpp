/*
 * Turns the flat MenuTree, read in order with a level on each node, into Qt menus and actions, and
 * later copies MenuState values onto them.
 */
#include "shell/qt/menu_actions.h"

#include <QMenu>

#include "platform/qt/oem_text.h"

namespace {

// Every separator of the tree is shown, also the one that closes a menu
// above its recent-file entries while they are still hidden.
QMenu* ShowingSeparators(QMenu* menu)
{
    menu->setSeparatorsCollapsible(false);
    return menu;
}

bool OpensSubmenu(std::size_t i)
{
    const auto& tree = MenuTree();
    // A node is a submenu when the next node is deeper. For example, levels 1 then 2 at i and i+1
    // make node i a submenu; the last node never opens one.
    return i + 1 < tree.size() && tree[i + 1].Level > tree[i].Level;
}

}  // namespace

MenuActions::MenuActions(QMenuBar* bar)
{
    const auto& tree = MenuTree();
    std::array<QMenu*, 3> menuAtLevel{};  // the menu that holds items of level 1 and 2
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuNode& node = tree[i];
        const QString caption = OemToQString(node.Caption);
        QAction* action = nullptr;
        // A level-0 node starts a new top menu, and deeper nodes attach to the latest menu stored
        // for their level.
        if (node.Level == 0) {
            menuAtLevel[1] = ShowingSeparators(bar->addMenu(caption));
            action = menuAtLevel[1]->menuAction();
        } else if (IsSeparator(node)) {
            action = menuAtLevel[node.Level]->addSeparator();
        } else if (OpensSubmenu(i)) {
            menuAtLevel[node.Level + 1] = ShowingSeparators(menuAtLevel[node.Level]->addMenu(caption));
            action = menuAtLevel[node.Level + 1]->menuAction();
        } else {
            action = menuAtLevel[node.Level]->addAction(caption);
        }
        action->setObjectName(QString::fromLatin1(node.Name));
        action->setCheckable(node.Checkable);
        // Actions are stored by tree position i, while operator[] looks them up by item, so each
        // node's Item must equal its position in the tree.
        actions_[i] = action;
    }
}

void MenuActions::Apply(const MenuState& menus) const
{
    for (const MenuNode& node : MenuTree()) {
        QAction* action = (*this)[node.Item];
        const MenuItemState& item = menus[node.Item];
        if (!IsSeparator(node))
            action->setText(OemToQString(item.Caption));
        // Separators keep their own text but still take their enabled and visible states.
        action->setEnabled(item.Enabled);
        action->setVisible(item.Visible);
        if (node.Checkable)
            action->setChecked(item.Checked);
    }
}
