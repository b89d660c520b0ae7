#include "shell/qt/qt_file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

FileDialogSettings DataSettings(const QString& dir)
{
    FileDialogSettings s;
    s.Title = "TORVAN: Lettura File Dati";
    s.FileName = "prova.DAT";
    s.InitDir = dir.toStdString();
    s.Filters = {"Tutti i File (*)", "File Dati (*.DAT)"};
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
    EXPECT_TRUE(save.testOption(QFileDialog::DontConfirmOverwrite));
}

// Answers the dialog that Show opens, once the event loop runs.
void AnswerDialog(const std::function<void(QFileDialog&)>& answer)
{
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
    EXPECT_EQ(QDir(dir.path()).relativeFilePath(QString::fromStdString(*chosen)), "prova.DAT");
}

}  // namespace
