#include "app/input_form_continuation.h"

#include "analysis/param_input.h"
#include "analysis/simulate_data.h"
#include "analysis/transform_data.h"
#include "shell/main_window.h"
#include "shell/shell_services.h"
#include "state/run_state.h"

void RunInputFormContinuation(RunState& state, ShellServices& services, MainWindow& caller)
{
    if (state.Inp.InpPurpose == kInpAcceptParams) {
        AcceptParamInput(state.Par, state.Inp, state.Prop.ParPropMode);
        caller.Msg();
    } else if (state.Inp.InpPurpose == kInpTransformData) {
        TransformData(state, services.Box);
        caller.Msg();
    } else if (state.Inp.InpPurpose == kInpSimulateData) {
        SimulateData(state, services, caller);
    }
}
