/*
 * Holds the main window's menu tree as one constant table indexed by MenuItem, and looks items up
 * in it. MenuTree hands out the whole table for building and initialising menus, and MenuNodeOf
 * reads one row by the enum's value. RecentItem turns a file kind and entry number into the item
 * of a recent-file entry by offsetting from that kind's first entry.
 */
#include "shell/menu_tree.h"

#include <stdexcept>
#include <string_view>

namespace {

using enum MenuItem;

// Rows must stay in the order of the MenuItem enumeration, since lookups index this array by the
// enum's integer value; a row moved or missing would give another item's caption and level. The
// recent-file rows start hidden, and only the last row is checkable.
constexpr std::array<MenuNode, kMenuItemCount> kTree{{
    {MenDat, "MenDat", "&Dati", 0, false, false},
    {MenDatLet, "MenDatLet", "&Lettura File", 1, false, false},
    {MenDatMod, "MenDatMod", "&Modifica File", 1, false, false},
    {MenDatSav, "MenDatSav", "Salva con &Nome", 1, false, false},
    {MenDatSep1, "MenDatSep1", "-", 1, false, false},
    {MenDatTra, "MenDatTra", "&Trasformazione Dati", 1, false, false},
    {MenDatSim, "MenDatSim", "&Simulazione Dati", 1, false, false},
    {MenDatSep2, "MenDatSep2", "-", 1, false, false},
    {MenDatOld0, "MenDatOld(0)", "&1", 1, true, false},
    {MenDatOld1, "MenDatOld(1)", "&2", 1, true, false},
    {MenDatOld2, "MenDatOld(2)", "&3", 1, true, false},
    {MenDatOld3, "MenDatOld(3)", "&4", 1, true, false},
    {MenFun, "MenFun", "&Funzioni", 0, false, false},
    {MenFunSel, "MenFunSel", "&Selezione Funzione", 1, false, false},
    {MenFunLet, "MenFunLet", "&Lettura File", 1, false, false},
    {MenFunMod, "MenFunMod", "&Modifica File", 1, false, false},
    {MenFunCar, "MenFunCar", "&Carica Funzione", 1, false, false},
    {MenFunSep1, "MenFunSep1", "-", 1, false, false},
    {MenFunOld0, "MenFunOld(0)", "&1", 1, true, false},
    {MenFunOld1, "MenFunOld(1)", "&2", 1, true, false},
    {MenFunOld2, "MenFunOld(2)", "&3", 1, true, false},
    {MenFunOld3, "MenFunOld(3)", "&4", 1, true, false},
    {MenGra, "MenGra", "&Grafici", 0, false, false},
    {MenGraDat, "MenGraDat", "&Dati", 1, false, false},
    {MenGraDatVis, "MenGraDatVis", "&Visualizza", 2, false, false},
    {MenGraDatGra, "MenGraDatGra", "Salva File &Grafico", 2, false, false},
    {MenGraSep0, "MenGraSep0", "-", 1, false, false},
    {MenGraFun, "MenGraFun", "Dati e &Funzione", 1, false, false},
    {MenGraFunVis, "MenGraFunVis", "&Visualizza", 2, false, false},
    {MenGraFunGra, "MenGraFunGra", "Salva File &Grafico", 2, false, false},
    {MenGraSep1, "MenGraSep1", "-", 1, false, false},
    {MenGraDif, "MenGraDif", "D&ifferenze", 1, false, false},
    {MenGraDifVis, "MenGraDifVis", "&Visualizza", 2, false, false},
    {MenGraDifGra, "MenGraDifGra", "Salva File &Grafico", 2, false, false},
    {MenGraDifSav, "MenGraDifSav", "Salva File &Differenze", 2, false, false},
    {MenGraSep2, "MenGraSep2", "-", 1, false, false},
    {MenGraLetFil, "MenGraLetFil", "&Lettura File Grafico", 1, false, false},
    {MenGraModFil, "MenGraModFil", "&Modifica File Grafico", 1, false, false},
    {MenGraVisFil, "MenGraVisFil", "&Visualizza File Grafico", 1, false, false},
    {MenGraPriFil, "MenGraPriFil", "&Stampa File Grafico", 1, false, false},
    {MenGraSep3, "MenGraSep3", "-", 1, false, false},
    {MenGraOld0, "MenGraOld(0)", "&1", 1, true, false},
    {MenGraOld1, "MenGraOld(1)", "&2", 1, true, false},
    {MenGraOld2, "MenGraOld(2)", "&3", 1, true, false},
    {MenGraOld3, "MenGraOld(3)", "&4", 1, true, false},
    {MenAda, "MenAda", "&Adattamento", 0, false, false},
    {MenAdaPar, "MenAdaPar", "&Parametri Iniziali", 1, false, false},
    {MenAdaAda, "MenAdaAda", "&Adattamento Funzione-Dati", 1, false, false},
    {MenSer, "MenSer", "&Servizi", 0, false, false},
    {MenSerCal, "MenSerCal", "&Calcolatrice", 1, false, false},
    {MenSerPro, "MenSerPro", "&Propagazione Errori", 1, false, false},
    {MenSerOpz, "MenSerOpz", "&Opzioni", 1, false, false},
    {MenSerImpDir, "MenSerImpDir", "&Directory di Lavoro", 2, false, false},
    {MenSerImpGra, "MenSerImpGra", "Impostazioni &Grafiche", 2, false, false},
    {MenSerErr, "MenSerErr", "&Visualizzazione Messaggi Errori", 1, false, true},
}};

}  // namespace

const std::array<MenuNode, kMenuItemCount>& MenuTree()
{
    return kTree;
}

const MenuNode& MenuNodeOf(MenuItem item)
{
    // Valid only while the table matches the enum order; there is no check beyond the enum's
    // range.
    return kTree[static_cast<std::size_t>(item)];
}

bool IsSeparator(const MenuNode& node)
{
    // Compares the text, not the pointer, so any "-" caption counts as a separator.
    return std::string_view(node.Caption) == "-";
}

MenuItem RecentItem(int fileKind, int index)
{
    constexpr std::array<MenuItem, 3> first{MenDatOld0, MenFunOld0, MenGraOld0};
    // The index check keeps an entry from spilling into the items that follow, such as MenFun
    // after MenDatOld3.
    if (index < 0 || index > 3)
        throw std::out_of_range("recent-file entry index");
    // first.at throws std::out_of_range for a kind outside 1 to 3. The four entries of each kind
    // are consecutive in MenuItem, so RecentItem(2, 1) is MenFunOld0 plus 1, which is MenFunOld1.
    return static_cast<MenuItem>(static_cast<int>(first.at(static_cast<std::size_t>(fileKind - 1))) + index);
}
