/*
 * Changes only the display text of the size and date columns, reading the file facts from the
 * QFileSystemModel beneath the proxy.
 */
#include "shell/qt/file_dialog_columns.h"

#include <QFileSystemModel>
#include <QLocale>

#include "platform/qt/oem_text.h"
#include "shell/file_size_text.h"

QVariant FileDialogColumns::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Other roles, other columns, or a source that is not a file system model pass straight
    // through.
    if (role != Qt::DisplayRole || !files || (index.column() != kSize && index.column() != kDate))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == kSize)
        return files->isDir(source) ? QString() : OemToQString(FileSizeText(static_cast<std::uint64_t>(files->size(source))));
    // The locale is fixed to Italian, whatever the system's locale.
    return QLocale(QLocale::Italian, QLocale::Italy).toString(files->lastModified(source), QStringLiteral("dd/MM/yyyy HH:mm"));
}
