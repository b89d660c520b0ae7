#pragma once
// The program's one file dialog, owned by the main window and shared by every
// command that asks for a file. Its settings keep their values from one call
// to the next: a command sets the title, the file chooser the rest.
#include <optional>
#include <string>
#include <vector>

struct FileDialogSettings {
    std::string Title;
    std::string FileName;  // the name proposed, or a full path
    std::string InitDir;
    // Entries "caption (pattern)", such as "File Dati (*.DAT)".
    std::vector<std::string> Filters;
    int FilterIndex = 0;  // 0-based entry selected when the dialog opens
};

enum class FileDialogMode { Open, Save };

class FileDialog {
public:
    virtual ~FileDialog() = default;

    FileDialogSettings Settings;

    // Shows the dialog modally: the open dialog, or the save dialog (which
    // asks no question of its own about replacing a file). Returns the full
    // path chosen, nothing when the user cancelled.
    virtual std::optional<std::string> Show(FileDialogMode mode) = 0;
};
