#pragma once
// The program-wide variables of a run, grouped by the type that owns them.
// The program makes one RunState; a test makes a fresh one. Member names are
// the names the rest of the program and its documents use for them.
#include <array>
#include <string>

#include "formula/cmp_formula.h"
#include "platform/fonts.h"
#include "state/cell_grid.h"
#include "state/data_set.h"
#include "state/err_flag.h"
#include "state/fig_text.h"
#include "state/file_kind.h"
#include "state/fun_catalog.h"
#include "state/inp_desc.h"
#include "state/model.h"
#include "state/propagation_state.h"
#include "state/recent_list.h"
#include "state/simulation_inputs.h"

struct RunState {
    // Per file kind: data (1), functions (2), graphs (3). The directories
    // start as the program directory (set by the start-up).
    std::string DatDir, FunDir, GraDir;
    std::string DatExt = "DAT", FunExt = "FCN", GraExt = "GRA";
    RecentList DatOld, FunOld, GraOld;
    std::string DatFile = "Nessuno", FunFile = "Nessuno", GraFile;
    bool DatOk = false, FunFileOk = false, GraFileOk = false;

    // Working-directory panel: index 0 all kinds, 1..3 as the file kinds.
    int WrkDirKind = 0;
    std::array<std::string, 4> WrkDrive{};
    std::array<std::string, 4> WrkDir{};

    // Graphics settings: zoom per figure kind (0 data, 1 data and model,
    // 2 differences, 3 graph files), paper orientation, background picture.
    std::array<float, 4> GraZoom{1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, 4> GraZoomSaved{1.0f, 1.0f, 1.0f, 1.0f};
    bool FigLandscape = true;
    bool FigLandscapeSaved = true;
    int BackIdx = 0;
    int BackIdxSaved = 0;
    int BackMax = 2;

    FontSpec FntSans{"Arial", 9, false, false};
    FontSpec FntForm{"Courier New", 10, false, true};
    FontSpec FntText{"Courier New", 10, false, true};

    bool SoundOn = true;
    int BeepFreq0 = 1000, BeepDur0 = 1;
    int BeepFreq1 = 500, BeepDur1 = 1;

    bool ShowErrList = false;
    int FileKind = kNoKind;
    std::string EdiFile;
    int ErrFlag = kErrOk;

    DataSet Data;
    Model Mod;
    ParSet Par;
    FunCatalog Cat;
    FunBuffer Fil;
    CmpFormula Cmp;
    ModelCurve Curve;
    FigText Fig;
    SimulationInputs Sim;
    PropagationState Prop;
    CellGrid Grid;
    InpDesc Inp;
};
