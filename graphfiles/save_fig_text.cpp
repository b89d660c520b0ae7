/*
 * Saves a figure's stored text through a choose-and-write loop. Each pass proposes the data file's
 * name with the kind's suffix and lets ChooseFile pick the target. SaveChosenFile then gets a
 * writer for the text plus one final CR LF. The loop ends when the choice fails or is cancelled,
 * or when SaveChosenFile reports Done.
 */
#include "graphfiles/save_fig_text.h"

#include "graphfiles/fig_kind.h"
#include "platform/file_bytes.h"
#include "shell/choose_file.h"
#include "shell/file_dialog.h"
#include "shell/main_window.h"
#include "shell/path_words.h"
#include "shell/save_chosen_file.h"
#include "state/run_state.h"

namespace {

std::string TitleOf(int kind)
{
    switch (kind) {
    case kFigData: return "TORVAN: Salva File Grafico (Dati)";
    case kFigDataModel: return "TORVAN: Salva File Grafico (Dati e Funzione)";
    case kFigDifferences: return "TORVAN: Salva File Grafico (Differenze Dati-Funzione)";
    default: return "TORVAN: Salva File Dati (Differenze Dati-Funzione)";
    }
}

}  // namespace

std::string ProposedFigName(const std::string& datFile, int kind)
{
    std::string dir, name, ext;
    SplitPath(datFile, dir, name, ext);
    return name + FigKindSuffix(kind);
}

void SaveFigText(RunState& state, MessageBox& box, MainWindow& main, FileDialog& dialog, int kind)
{
    // kFigDifferencesData saves DifText among the data files; every other kind saves GraText at
    // its own index.
    const std::string text = kind == kFigDifferencesData ? state.Fig.DifText : state.Fig.GraText[kind];
    const std::string title = TitleOf(kind);
    for (;;) {
        state.ErrFlag = kErrOk;
        std::string file = ProposedFigName(state.DatFile, kind);
        dialog.Settings.Title = title;
        state.FileKind = kind == kFigDifferencesData ? kDataFiles : kGraphFiles;
        ChooseFile(state, dialog, box, &main, file, state.FileKind, kChooseSave);
        if (state.ErrFlag != kErrOk)
            break;
        const auto write = [&](FileWriteReport& report) { return WriteFileBytes(file, text + "\r\n", &report); };
        if (SaveChosenFile(box, main, title, file, write) == SaveNext::Done)
            break;
    }
    // ErrFlag is reset so that a cancelled save leaves the run unmarked.
    state.ErrFlag = kErrOk;
}
