/*
 * Menu handlers that set ParPropMode and then show the shared parameter form. The propagation
 * command runs PropagateErrors only when ErrFlag is kErrOk after the form, and it clears ErrFlag
 * afterwards in every case.
 */
#include "analysis/param_input_command.h"

#include "analysis/param_input.h"
#include "analysis/propagate_errors.h"
#include "shell/show_input_form.h"
#include "state/run_state.h"

void ShowParamInput(RunState& state, ShellServices& services, MainWindow& main)
{
    FillParamInput(state.Inp, state.Mod, state.Par, state.Prop.ParPropMode);
    ShowInputForm(state, services, main);
}

void MenAdaPar_Click(RunState& state, ShellServices& services, MainWindow& main)
{
    state.Prop.ParPropMode = false;
    ShowParamInput(state, services, main);
}

void MenSerPro_Click(RunState& state, ShellServices& services, MainWindow& main)
{
    if (!state.Mod.FunDefined)
        return;
    state.Prop.ParPropMode = true;
    ShowParamInput(state, services, main);
    if (state.ErrFlag == kErrOk)
        PropagateErrors(state, services, main);
    state.ErrFlag = kErrOk;
}
