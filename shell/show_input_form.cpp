#include "shell/show_input_form.h"

#include "analysis/param_input.h"
#include "analysis/restore_current_model.h"
#include "analysis/simulate_data.h"
#include "analysis/transform_data.h"
#include "shell/inp_form.h"
#include "shell/input_form_window.h"
#include "shell/main_window.h"
#include "shell/run_state.h"
#include "shell/shell_services.h"

namespace {

void RunContinuation(RunState& state, ShellServices& services, MainWindow& caller)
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

}  // namespace

void ShowInputForm(RunState& state, ShellServices& services, MainWindow& caller)
{
    InpForm form(state.Inp, state.Cmp, services.Box, services.Snd);
    form.Open();
    state.ErrFlag = kErrFail;
    services.Form.ShowModal(form, &caller);
    if (form.CompiledFormula())
        RestoreCurrentModel(state.Cmp, state.Mod, state.Cat);
    if (!form.Accepted())
        return;
    state.ErrFlag = kErrOk;
    RunContinuation(state, services, caller);
}
