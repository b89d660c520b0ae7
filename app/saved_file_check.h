#pragma once
// The editor's check of a saved file, by its kind: a data file goes through
// the data-file checker, a function file through the function-file reader in
// check mode; a graph file has no check.
#include "shell/editor_save.h"

SavedFileVerdict CheckSavedFile(RunState& state, const EdiSession& session);
