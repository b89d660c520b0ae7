/*
 * Runs the input form modally on the run state's descriptor and, only on acceptance, hands control
 * to the continuation in services.
 */
#include "shell/show_input_form.h"

#include "shell/inp_form.h"
#include "shell/input_form_window.h"
#include "shell/main_window.h"
#include "shell/shell_services.h"
#include "state/restore_current_model.h"
#include "state/run_state.h"

void ShowInputForm(RunState& state, ShellServices& services, MainWindow& caller)
{
    InpForm form(state.Inp, state.Cmp, services.Box, services.Snd);
    form.Open();
    // This is set before the modal loop, so every exit except acceptance leaves the cancellation
    // value.
    state.ErrFlag = kErrFail;
    services.Form.ShowModal(form, &caller);
    // This is tested before the acceptance check, so the model is put back on cancellation too.
    if (form.CompiledFormula())
        RestoreCurrentModel(state.Cmp, state.Mod, state.Cat);
    if (!form.Accepted())
        return;
    state.ErrFlag = kErrOk;
    services.Continue(state, services, caller);
}
