/*
 * Checks a file the editor saved according to its kind, and returns its error text with the
 * caption for its listing.
 */
#include "app/saved_file_check.h"

#include "analysis/check_data_file.h"
#include "analysis/read_function_file.h"
#include "shell/editor_window.h"
#include "state/run_state.h"

SavedFileVerdict CheckSavedFile(RunState& state, const EdiSession& session)
{
    // The flag is cleared first so that no earlier flag reaches the data-file check, and any other
    // kind returns the default verdict.
    state.ErrFlag = kErrOk;
    SavedFileVerdict result;
    if (session.Kind == kDataFiles) {
        result.ErrText = CheckDataFile(session.File, state.ErrFlag).ErrText;
        result.ListingCaption = "TORVAN: Lettura File Dati - ERRORI";
    } else if (session.Kind == kFunctionFiles) {
        result.ErrText = CheckFunctionFile(state, session.File).Listing;
        result.ListingCaption = "TORVAN: Lettura File Funzioni - ERRORI";
    }
    return result;
}
