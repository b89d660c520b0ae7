#include "app/saved_file_check.h"

#include "analysis/check_data_file.h"
#include "analysis/read_function_file.h"
#include "formula/name_lists.h"
#include "shell/editor_window.h"
#include "state/run_state.h"

namespace {

// The function-file checker names its file in upper case.
std::string UpperCase(std::string text)
{
    for (char& c : text)
        c = UpperCaseLetter(c);
    return text;
}

}  // namespace

SavedFileVerdict CheckSavedFile(RunState& state, const EdiSession& session)
{
    state.ErrFlag = kErrOk;
    SavedFileVerdict result;
    result.ShownFile = session.File;
    if (session.Kind == kDataFiles) {
        result.ErrText = CheckDataFile(session.File, state.ErrFlag).ErrText;
        result.ListingCaption = "TORVAN: Lettura File Dati - ERRORI";
    } else if (session.Kind == kFunctionFiles) {
        result.ErrText = CheckFunctionFile(state, session.File).Listing;
        result.ListingCaption = "TORVAN: Lettura File Funzioni - ERRORI";
        result.ShownFile = UpperCase(session.File);
    }
    return result;
}
