#pragma once
// A small data set with a fitted straight line y = b x + c, as the figure
// tests draw and write it.
#include "analysis/model_choice.h"
#include "shell/menu_state.h"
#include "state/data_set.h"
#include "state/run_state.h"

inline RunState FigureState(int n = 3)
{
    RunState state;
    InitFunCatalog(state.Cat);
    state.DatOk = true;
    state.DatFile = "/dati/PROVA.DAT";
    DataSet& data = state.Data;
    data.NDat = n;
    ResizeDataArrays(data, n);
    ResizeModelCurve(state.Curve, n);
    const double y[] = {2.1, 3.9, 6.2};
    for (int i = 1; i <= n; ++i) {
        data.DatX[i] = i;
        data.DatY[i] = i <= 3 ? y[i - 1] : 2.0 * i;
        data.DatDy[i] = i == 2 ? 0.2 : 0.1;
    }
    data.DatLegX = "x (cm)";
    data.DatLegY = "t (s)";
    MenuState menus;
    OpenModelChoice(state.Mod);
    ShowComposedPreview(state.Cat, state.Mod, 1, 0);  // b x + c, outer form u
    AcceptComposedFunction(state, menus);
    state.Par.ParVal[1] = 2;
    state.Par.ParVal[2] = 0;
    return state;
}
