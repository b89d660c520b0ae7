/*
 * Checks how ConfigureFileDialog sets up a QFileDialog from FileDialogSettings, how
 * QtFileDialog::Show turns the user's answer into an optional path, and how the detail view lays
 * out its columns under the program locale. A modal dialog is answered by AnswerDialog, which
 * queues the action on a zero-delay timer so it runs inside the dialog's own event loop.
 */
#include "shell/qt/qt_file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "shell/qt/file_dialog_columns.h"
#include "shell/qt/program_locale.h"

#include <functional>

namespace {

FileDialogSettings DataSettings(const QString& dir)
{
    FileDialogSettings s;
    s.Title = "TORVAN: Lettura File Dati";
    s.FileName = "prova.DAT";
    s.InitDir = dir.toStdString();
    s.Filters = {"Tutti i File (*)", "File Dati (*.DAT)"};
    // With two filters, index 1 is expected to select "File Dati (*.DAT)", so the index counts
    // from zero.
    s.FilterIndex = 1;
    return s;
}

TEST(QtFileDialog, NonNativeWithTheKindsFilterSelected)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFileDialog open;
    ConfigureFileDialog(open, DataSettings(dir.path()), FileDialogMode::Open);
    EXPECT_TRUE(open.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(open.windowTitle(), "TORVAN: Lettura File Dati");
    EXPECT_EQ(open.nameFilters(), (QStringList{"Tutti i File (*)", "File Dati (*.DAT)"}));
    EXPECT_EQ(open.selectedNameFilter(), "File Dati (*.DAT)");
    EXPECT_EQ(QDir(open.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::AnyFile);
    EXPECT_FALSE(open.testOption(QFileDialog::DontConfirmOverwrite));

    QFileDialog save;
    ConfigureFileDialog(save, DataSettings(dir.path()), FileDialogMode::Save);
    EXPECT_TRUE(save.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    // Only the save dialog skips the question about overwriting a file.
    EXPECT_TRUE(save.testOption(QFileDialog::DontConfirmOverwrite));
}

// Answers the dialog that Show opens, once the event loop runs.
void AnswerDialog(const std::function<void(QFileDialog&)>& answer)
{
    // The action runs once Show's modal loop is running, when activeModalWidget is the dialog.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST(QtFileDialog, ShowReturnsTheChosenPathOrNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtFileDialog dialog(nullptr);
    dialog.Settings = DataSettings(dir.path());

    AnswerDialog([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(dialog.Show(FileDialogMode::Open), std::nullopt);

    // A name that does not exist yet is handed back too.
    AnswerDialog([](QFileDialog& d) { static_cast<QDialog&>(d).accept(); });
    const auto chosen = dialog.Show(FileDialogMode::Save);
    ASSERT_TRUE(chosen.has_value());
    // The path is made relative to the temporary directory, so the check does not depend on where
    // that directory lies.
    EXPECT_EQ(QDir(dir.path()).relativeFilePath(QString::fromStdString(*chosen)), "prova.DAT");
}

}  // namespace

namespace {

// The file dialog's detail view: name, size and date, sizes with the point,
// Italian dates, no type column (Qt calls a .dat file a MATLAB file), and
// every header whole.
TEST(QtFileDialog, DetailViewShowsNameSizeAndItalianDateUnclipped)
{
    // Set before the dialog is built so its columns use the program locale; the default goes back
    // to C at the end so other tests are unaffected.
    SetProgramLocale(*QCoreApplication::instance());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile data(dir.filePath(QStringLiteral("misure.dat")));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    // 1587 bytes, and 1587 / 1024 is about 1.549, shown as "1.5 KB".
    data.write(QByteArray(1587, 'x'));
    data.close();

    QFileDialog dialog;
    ConfigureFileDialog(dialog, DataSettings(dir.path()), FileDialogMode::Open);
    // The all-files filter lists "misure.dat" whatever "*.DAT" matches.
    dialog.selectNameFilter(QStringLiteral("Tutti i File (*)"));
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(700, 400);
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    // The file system model lists the folder on a thread of its own.
    QModelIndex file;
    // Polls for up to five seconds, running 50 ms of events at a time, until the file's row
    // appears.
    for (QDeadlineTimer wait(5000); !file.isValid() && !wait.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r) {
            const QModelIndex i = view->model()->index(r, FileDialogColumns::kName, root);
            if (i.data().toString() == QStringLiteral("misure.dat"))
                file = i;
        }
    }
    ASSERT_TRUE(file.isValid());
    const auto cell = [&](int column) { return file.siblingAtColumn(column).data().toString(); };
    EXPECT_EQ(cell(FileDialogColumns::kSize), QStringLiteral("1.5 KB"));
    const QDateTime changed = QFileInfo(data).lastModified();
    // The date column shows day/month/year to the minute.
    EXPECT_EQ(cell(FileDialogColumns::kDate), changed.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    EXPECT_TRUE(view->isColumnHidden(FileDialogColumns::kType));

    QHeaderView* header = view->header();
    EXPECT_EQ(header->model()->headerData(FileDialogColumns::kSize, Qt::Horizontal).toString(),
              QStringLiteral("Dimensione"));
    for (int column : {FileDialogColumns::kName, FileDialogColumns::kSize, FileDialogColumns::kDate}) {
        EXPECT_FALSE(header->isSectionHidden(column)) << column;
        // Each column must be at least its header's size hint and wider than its cell's text, so
        // nothing is clipped.
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
        EXPECT_GT(header->sectionSize(column), view->fontMetrics().horizontalAdvance(cell(column))) << column;
    }
    QLocale::setDefault(QLocale::c());
}

}  // namespace
