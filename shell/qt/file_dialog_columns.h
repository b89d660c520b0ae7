#pragma once
// The columns of the file dialog's detail view as the program shows them:
// the size in the program's own words with the decimal point
// (shell/file_size_text.h) and the date of the last change as an Italian
// date. Set on the dialog as its proxy model; every other column and role is
// the file system model's.
#include <QIdentityProxyModel>

class FileDialogColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The columns of Qt's file system model.
    static constexpr int kName = 0;
    static constexpr int kSize = 1;
    static constexpr int kType = 2;
    static constexpr int kDate = 3;

    QVariant data(const QModelIndex& index, int role) const override;
};
