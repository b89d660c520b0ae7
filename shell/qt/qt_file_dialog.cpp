#include "shell/qt/qt_file_dialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QStringList>
#include <QTreeView>

#include "platform/qt/oem_text.h"
#include "shell/qt/file_dialog_columns.h"

QtFileDialog::QtFileDialog(QWidget* owner) : owner_(owner) {}

namespace {

// The detail view shows name, size and date, each as wide as its header and
// its texts. Qt names the type of a file by its MIME type, in English and
// often wrongly (a data file ".dat" is a MATLAB file), so that column goes.
void ShowFileColumns(QFileDialog& dialog)
{
    dialog.setProxyModel(new FileDialogColumns(&dialog));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    view->setColumnHidden(FileDialogColumns::kType, true);
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(FileDialogColumns::kName, QHeaderView::Stretch);
    header->setSectionResizeMode(FileDialogColumns::kSize, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(FileDialogColumns::kDate, QHeaderView::ResizeToContents);
}

}  // namespace

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogSettings& settings, FileDialogMode mode)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    ShowFileColumns(dialog);
    dialog.setWindowTitle(OemToQString(settings.Title));
    // A name that does not exist is accepted also when opening: the chooser
    // itself asks the user what to do about it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(mode == FileDialogMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == FileDialogMode::Save);

    QStringList filters;
    for (const auto& filter : settings.Filters)
        filters.append(OemToQString(filter));
    dialog.setNameFilters(filters);
    if (settings.FilterIndex >= 0 && settings.FilterIndex < filters.size())
        dialog.selectNameFilter(filters.at(settings.FilterIndex));

    if (!settings.InitDir.empty())
        dialog.setDirectory(OemToQString(settings.InitDir));
    if (!settings.FileName.empty())
        dialog.selectFile(OemToQString(settings.FileName));
}

std::optional<std::string> QtFileDialog::Show(FileDialogMode mode)
{
    for (;;) {
        QFileDialog dialog(owner_);
        ConfigureFileDialog(dialog, Settings, mode);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        bool lossy = false;
        std::string path = QStringToOem(dialog.selectedFiles().constFirst(), &lossy);
        if (!lossy)
            return path;
        // The program holds names in code page 437; a name it cannot hold
        // would open another file, so it is refused and the dialog comes back.
        QMessageBox refusal(QMessageBox::Warning, OemToQString(Settings.Title),
                            QStringLiteral("Il Nome del File contiene caratteri che il programma NON puo` usare: "
                                           "sceglierne un altro."),
                            QMessageBox::Ok, owner_);
        refusal.setTextFormat(Qt::PlainText);
        refusal.exec();
    }
}
