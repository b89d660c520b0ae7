/*
 * Runs the continuation that an accepted input form's purpose selects, then refreshes the caller's
 * menus after parameter input or data transformation.
 */
#include "app/input_form_continuation.h"

#include "analysis/param_input.h"
#include "analysis/simulate_data.h"
#include "analysis/transform_data.h"
#include "shell/main_window.h"
#include "shell/shell_services.h"
#include "state/run_state.h"

// No default: the compiler names a purpose that has no case here.
void RunInputFormContinuation(RunState& state, ShellServices& services, MainWindow& caller)
{
    switch (state.Inp.InpPurpose) {
    case InpPurposeCode::None:
        break;
    case InpPurposeCode::AcceptParams:
        AcceptParamInput(state.Par, state.Inp, state.Prop.ParPropMode);
        caller.Msg();
        break;
    case InpPurposeCode::TransformData:
        // The returned flag is ignored: Msg runs whether or not the data set changed.
        TransformData(state, services.Box);
        caller.Msg();
        break;
    case InpPurposeCode::SimulateData:
        // SimulateData is handed the caller, and no Msg follows here.
        SimulateData(state, services, caller);
        break;
    }
}
