/*
 * Derives the menu and status-bar state from the run state. Msg takes a copy of the previous
 * MenuState, sets or only enables items, writes the five panel texts and returns the copy.
 * ShowRecentFiles reveals recent-file entries in place.
 */
#include "shell/menu_refresh.h"

#include <string>

#include "shell/path_words.h"
#include "shell/recent_files.h"
#include "shell/trim_blanks.h"
#include "state/run_state.h"

namespace {

using enum MenuItem;

bool NonBlank(const std::string& text)
{
    return !TrimBlanks(text).empty();
}

std::string ShownName(const std::string& path)
{
    return TrimBlanks(FileNameOnly(path));
}

void EnableAll(MenuState& m, std::initializer_list<MenuItem> items, bool enabled)
{
    for (MenuItem item : items)
        m[item].Enabled = enabled;
}

}  // namespace

MenuState Msg(const RunState& state, MenuState m)
{
    const bool datOk = state.DatOk;
    const bool parGiven = state.Par.ParGiven;
    const bool parFree = state.Par.ParFree;
    const bool funDefined = state.Mod.FunDefined;
    const auto& graText = state.Fig.GraText;

    EnableAll(m, {MenDatTra, MenDatSav, MenGraDat, MenGraDatVis}, datOk);
    // graText[1] to [3] gate saving the data, function and difference graph files; a blank text
    // keeps the save item disabled.
    m[MenGraDatGra].Enabled = datOk && NonBlank(graText[1]);
    m[MenDatSim].Enabled = parFree && funDefined;
    EnableAll(m, {MenGraFun, MenGraFunVis}, parGiven && datOk);
    // Reads MenGraFunVis as set on the line above, so this line must follow it.
    m[MenGraFunGra].Enabled = m[MenGraFunVis].Enabled && NonBlank(graText[2]);
    EnableAll(m, {MenGraDif, MenGraDifVis}, parGiven && datOk);
    m[MenGraDifGra].Enabled = m[MenGraDifVis].Enabled && NonBlank(graText[3]);
    m[MenGraDifSav].Enabled = m[MenGraDifVis].Enabled && NonBlank(state.Fig.DifText);

    m.Panel[0] = "Dati: " + (datOk ? ShownName(state.DatFile) : std::string("Nessuno"));

    if (state.FunFileOk) {
        m[MenFunCar].Enabled = true;
        m.Panel[1] = "Fun.: " + ShownName(state.FunFile);
    } else {
        m.Panel[1] = "Fun.: Nessuno";
    }

    if (state.GraFileOk) {
        EnableAll(m, {MenGraVisFil, MenGraPriFil}, true);
        m.Panel[2] = "Gra.: " + ShownName(state.GraFile);
    } else {
        m.Panel[2] = "Gra.: Nessuno";
    }

    if (funDefined) {
        EnableAll(m, {MenAda, MenAdaPar}, true);
        m.Panel[3] = "Fun.Att.: SI";
    } else {
        m.Panel[3] = "Fun.Att.: NO";
    }

    // This block runs last, so a free parameter enables MenGraFun, MenGraDif and MenDatSim even
    // where the earlier lines disabled them.
    if (parFree) {
        EnableAll(m, {MenGraFun, MenGraDif, MenAdaAda, MenDatSim}, true);
        m.Panel[4] = "Par.Var.: SI";
    } else {
        m.Panel[4] = "Par.Var.: NO";
    }
    return m;
}

void ShowRecentFiles(const RunState& state, MenuState& menus)
{
    const RecentList* lists[] = {&state.DatOld, &state.FunOld, &state.GraOld};
    for (int kind = kDataFiles; kind <= kGraphFiles; ++kind) {
        // File kinds are 1-based, as RecentItem takes them, so kind - 1 picks the matching list.
        const RecentList& list = *lists[kind - 1];
        for (int index = 0; index < 4; ++index) {
            if (!RecentEntryVisible(list, index))
                continue;
            MenuItemState& entry = menus[RecentItem(kind, index)];
            // Entries are only ever made visible here; hidden entries come only from the initial
            // state.
            entry.Visible = true;
            entry.Caption = RecentCaption(list, index);
        }
    }
}
