#pragma once
// The menu tree of the main window: every item in display order, with the
// name it is known by, its caption ("&" marks the access key, "-" is a
// separator), its depth below the menu bar and its state when the window is
// created.
#include <array>

enum class MenuItem : int {
    MenDat, MenDatLet, MenDatMod, MenDatSav, MenDatSep1, MenDatTra, MenDatSim, MenDatSep2,
    MenDatOld0, MenDatOld1, MenDatOld2, MenDatOld3,
    MenFun, MenFunSel, MenFunLet, MenFunMod, MenFunCar, MenFunSep1,
    MenFunOld0, MenFunOld1, MenFunOld2, MenFunOld3,
    MenGra, MenGraDat, MenGraDatVis, MenGraDatGra, MenGraSep0,
    MenGraFun, MenGraFunVis, MenGraFunGra, MenGraSep1,
    MenGraDif, MenGraDifVis, MenGraDifGra, MenGraDifSav, MenGraSep2,
    MenGraLetFil, MenGraModFil, MenGraVisFil, MenGraPriFil, MenGraSep3,
    MenGraOld0, MenGraOld1, MenGraOld2, MenGraOld3,
    MenAda, MenAdaPar, MenAdaAda,
    MenSer, MenSerCal, MenSerPro, MenSerOpz, MenSerImpDir, MenSerImpGra, MenSerErr,
};
constexpr int kMenuItemCount = static_cast<int>(MenuItem::MenSerErr) + 1;

struct MenuNode {
    MenuItem Item;
    const char* Name;     // e.g. "MenDatOld(2)" for entry 2 of a recent list
    const char* Caption;  // "-" for a separator
    int Level;            // 0 on the menu bar, 1 in a menu, 2 in a submenu
    bool Hidden;          // hidden when the window is created
    bool Checkable;
};

// Every item, in display order (the order of MenuItem).
const std::array<MenuNode, kMenuItemCount>& MenuTree();
const MenuNode& MenuNodeOf(MenuItem item);
bool IsSeparator(const MenuNode& node);

// Entry index (0..3) of the recent-file list of a file kind (1..3).
MenuItem RecentItem(int fileKind, int index);
