#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/qt/printer_access.h"

namespace {

TEST(NewPdfFileName, NamesTheDateAndTimeAndCountsOnWhenTheNameIsTaken)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 2));
    const QString first = dir.filePath(QStringLiteral("Torvan-20240307-090502.pdf"));
    EXPECT_EQ(NewPdfFileName(dir.path(), when), first);

    QFile(first).open(QIODevice::WriteOnly);
    const QString second = dir.filePath(QStringLiteral("Torvan-20240307-090502-2.pdf"));
    EXPECT_EQ(NewPdfFileName(dir.path(), when), second);

    QFile(second).open(QIODevice::WriteOnly);
    EXPECT_EQ(NewPdfFileName(dir.path(), when), dir.filePath(QStringLiteral("Torvan-20240307-090502-3.pdf")));
}

}  // namespace
