#pragma once
// The program's file dialog on Qt: always Qt's own dialog, not the desktop's,
// so that it looks and behaves the same everywhere and the save dialog never
// asks its own question about replacing a file.
#include "shell/file_dialog.h"

class QFileDialog;
class QWidget;

class QtFileDialog : public FileDialog {
public:
    explicit QtFileDialog(QWidget* owner);

    std::optional<std::string> Show(FileDialogMode mode) override;

private:
    QWidget* owner_;
};

// Sets dialog up from the settings as Show shows it.
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogSettings& settings, FileDialogMode mode);
