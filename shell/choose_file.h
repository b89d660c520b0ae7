#pragma once
// The one way the user chooses a data, function or graph file.
#include <string>

#include "platform/window_rect.h"

class FileDialog;
class MessageBox;
struct RunState;

enum ChooseMode : int {
    kChooseRead = 0,  // an existing file to be read: its directory and extension are remembered
    kChooseEdit = 1,  // a file to be edited (it may not exist yet)
    kChooseSave = 2,  // a file to be saved (the caller asks about replacing it)
};

// Shows the dialog for file kind (FileKind 1..3) in the kind's directory,
// filtering on its extension, with file as the name proposed. The caller
// sets the dialog's title first. ErrFlag: 0 and file = the chosen full path
// (a file to be saved named without an extension gets its kind's: "DAT",
// "FCN" or "GRA"); 32755 when the user cancelled (file unchanged); -1 when
// the user gave up on a file to be read that does not exist or cannot be
// read (file = that name) or on any other failure. mainWindow owns the
// question asked about a file that cannot be read.
void ChooseFile(RunState& state, FileDialog& dialog, MessageBox& box, const ProgramWindow* mainWindow,
                std::string& file, int kind, int mode);
