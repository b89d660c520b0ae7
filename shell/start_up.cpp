/*
 * Fills the run state in two stages around the main window's start-up. InitRunDefaults runs before
 * fonts and sizing, and FinishStartUp runs after the start-up box, with SetStartMenuStates between
 * them choosing the menu items that start enabled. FinishStartUp gives the data, parameter, curve,
 * compiled and catalogue vectors their sizes, so code that indexes them depends on it having run
 * first.
 */
#include "shell/start_up.h"

#include "shell/sound_beep.h"
#include "state/run_state.h"

namespace {

void ResetRecentList(RecentList& list)
{
    // Each list starts with Max 4, N 0 and every Entry slot cleared.
    list.Max = 4;
    list.Entry.fill(std::string());
    list.N = 0;
}

}  // namespace

std::string DriveOf(const std::string& dir)
{
    // For "C:\prog" this gives "C:"; for "/usr/prog" there is no colon, so it gives "".
    const auto colon = dir.find(':');
    return colon == std::string::npos ? std::string() : dir.substr(0, colon + 1);
}

void InitRunDefaults(RunState& state, const std::string& programDir)
{
    state.BackIdx = 0;
    state.BackMax = 2;

    state.Fig.GraText.fill(std::string());
    state.Fig.DifText.clear();

    ResetRecentList(state.DatOld);
    ResetRecentList(state.FunOld);
    ResetRecentList(state.GraOld);

    // Files are reached through std::filesystem: there is no access object
    // to create.
    state.DatDir = state.FunDir = state.GraDir = programDir;
    // Every working drive and directory starts at the program's own.
    state.WrkDrive.fill(DriveOf(programDir));
    state.WrkDir.fill(programDir);

    state.GraFileOk = false;
    state.DatExt = "DAT";
    state.FunExt = "FCN";
    state.GraExt = "GRA";
    state.Sim.SimDefaults = true;

    state.FntSans = {"Arial", 9, false, false};
    state.FntForm = {"Courier New", 10, false, true};
    state.FntText = {"Courier New", 10, false, true};
}

void SetStartMenuStates(MenuState& menus)
{
    using enum MenuItem;
    // An item not named in either list keeps the state it already had.
    for (MenuItem item : {MenDat, MenDatLet, MenDatMod, MenFun, MenFunSel, MenFunLet, MenFunMod, MenSer, MenSerCal,
                          MenSerOpz, MenSerErr})
        menus[item].Enabled = true;
    for (MenuItem item : {MenFunCar, MenAda, MenAdaPar, MenAdaAda, MenSerPro})
        menus[item].Enabled = false;
    menus[MenSerErr].Checked = false;
}

MsgCall StartUpBoxCall(const ProgramWindow* caller)
{
    MsgCall call;
    call.Caller = caller;
    call.Title = "TORVAN Versione Windows 98";
    call.Msg = std::string("La versione 1.0 di TORVAN per Windows 98 e` una versione preliminare") +
               " che offre praticamente la stessa funzionalita` della versione 3.6" +
               " sviluppata per l'ambiente DOS." + '\r' + "Si pregano gli utenti di segnalare i difetti di" +
               " funzionamento che dovessero essere riscontrati." + '\r' + "Torvan Team - torvan@example.org" +
               '\r' + "Padova, 14 dicembre 2026";
    call.IconNumber = kIconInformation;
    call.CmdCap = {"&Continua"};
    call.kOriCen = 0;
    call.kVerCen = 0;
    return call;
}

void FinishStartUp(RunState& state, MenuState& menus, Sound& sound)
{
    state.ErrFlag = kErrOk;

    state.Data.NDat = 100;
    for (auto* values : {&state.Par.FitPar, &state.Par.FitStep, &state.Par.ParVal, &state.Par.ParErr})
        values->assign(6, 0.0);
    state.Par.ParMap.assign(6, 0);
    // The vectors get one slot more than NDat: 101 slots for NDat 100, so index NDat is in range.
    state.Data.DatX.assign(static_cast<std::size_t>(state.Data.NDat) + 1, 0.0);
    state.Data.DatY.assign(static_cast<std::size_t>(state.Data.NDat) + 1, 0.0);

    state.DatOk = false;
    state.FunFileOk = false;
    state.Mod.FunDefined = false;
    // The item is disabled again here because no model is defined after the reset above.
    menus[MenuItem::MenSerPro].Enabled = false;
    state.Par.ParFree = false;
    state.Par.ParGiven = false;

    state.Curve.CurveX.assign(51, 0.0);
    state.Curve.CurveY.assign(51, 0.0);
    state.Cmp.CmpWork.assign(2, 0.0);
    state.Cmp.CmpValues.assign(2, 0.0);
    for (auto* texts : {&state.Fil.FilDef, &state.Fil.FilDes, &state.Fil.FilPar})
        texts->assign(11, std::string());

    // The catalogue vectors get NCatGMax + 1 slots so that index NCatGMax fits, and they are sized
    // before InitFunCatalog fills them.
    constexpr std::size_t catSize = FunCatalog::NCatGMax + 1;
    for (auto* texts : {&state.Cat.CatGForm, &state.Cat.CatGNames, &state.Cat.CatGList})
        texts->assign(catSize, std::string());
    state.Cat.CatFNames.assign(10, std::string());
    InitFunCatalog(state.Cat);

    state.BeepFreq1 = 500;
    state.BeepDur1 = 1;
    state.BeepFreq0 = 1000;
    state.BeepDur0 = 1;

    state.Mod.SelG = 0;
    state.Mod.SelF = 0;
    state.Fil.LoaSel = 0;

    state.DatFile = "Nessuno";
    state.FunFile = "Nessuno";

    // SoundOn is set just before the beep, so SoundBeep's check passes and kind 0 plays BeepFreq0
    // (1000) for BeepDur0 (1).
    state.SoundOn = true;
    SoundBeep(state, sound, 0);

    // These stay disabled after the start-up, whatever the menu state said before.
    menus[MenuItem::MenGraVisFil].Enabled = false;
    menus[MenuItem::MenGraPriFil].Enabled = false;
}
