/*
 * Tests how PDF output files are named and how PrintText writes them. NewPdfFileName builds a name
 * from a timestamp and adds -2, -3 and so on while earlier names already exist in the directory.
 * The PdfPrint fixture runs only when no system printer is present. It collects each PrintOutcome
 * through SetPrintReport and clears that hook on teardown, so a test sees only the reports of its
 * own prints.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "platform/qt/printer_access.h"
#include "platform/qt/text_printer.h"
#include "support/failing_write_calls.h"
#include "support/pdf_output.h"

namespace {

TEST(NewPdfFileName, NamesTheDateAndTimeAndCountsOnWhenTheNameIsTaken)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 2));
    const QString first = dir.filePath(QStringLiteral("Torvan-20240307-090502.pdf"));
    EXPECT_EQ(NewPdfFileName(dir.path(), when), first);

    // Creating the file, even empty, is enough to make the name taken.
    QFile(first).open(QIODevice::WriteOnly);
    const QString second = dir.filePath(QStringLiteral("Torvan-20240307-090502-2.pdf"));
    EXPECT_EQ(NewPdfFileName(dir.path(), when), second);

    QFile(second).open(QIODevice::WriteOnly);
    EXPECT_EQ(NewPdfFileName(dir.path(), when), dir.filePath(QStringLiteral("Torvan-20240307-090502-3.pdf")));
}

class PdfPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipped when a system printer is present, since the pages would then be printed.
        if (HasSystemPrinter())
            GTEST_SKIP() << "a system printer would print the test pages";
        ASSERT_TRUE(pdf.IsValid());
        SetPrintReport([this](const PrintOutcome& outcome) { reports.push_back(outcome); });
    }
    void TearDown() override { SetPrintReport(nullptr); }

    // Every file of the PDF directory, hidden ones included.
    QStringList AllFiles() const { return QDir(directory).entryList(QDir::Files | QDir::Hidden); }

    PdfOutput pdf;
    // Initialised after pdf, because members initialise in declaration order, so PdfDirectory
    // already names the directory PdfOutput set up.
    const QString directory = PdfDirectory();  // the one PdfOutput made
    std::vector<PrintOutcome> reports;
};

TEST_F(PdfPrint, AWholePdfGoesUnderItsNameAndItsNameIsReported)
{
    EXPECT_TRUE(PrintText(QStringLiteral("riga 1\nriga 2\n"), QFont(QStringLiteral("Liberation Mono"), 10)));
    const QStringList files = pdf.Files();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(AllFiles(), QStringList{QFileInfo(files.front()).fileName()}) << "no temporary is left";
    EXPECT_EQ(ReadPdfInfo(files.front()).Pages, 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].Ok);
    EXPECT_EQ(reports[0].PdfFile, files.front());
}

TEST_F(PdfPrint, APdfThatCannotBeMadeWholeIsReportedAndLeavesNoFile)
{
    // Each case makes one write step fail with the given errno: opening, syncing or renaming the
    // file.
    for (const auto& [step, error] : {std::pair{WriteStep::Open, EACCES}, std::pair{WriteStep::Fsync, EIO},
                                      std::pair{WriteStep::Rename, EXDEV}}) {
        reports.clear();
        {
            // The failure applies only while failing is in scope, so the checks after the block
            // run with normal calls.
            FailingWriteCalls failing(step, error);
            EXPECT_FALSE(PrintText(QStringLiteral("riga\n"), QFont(QStringLiteral("Liberation Mono"), 10))) << error;
        }
        EXPECT_TRUE(AllFiles().isEmpty()) << error;
        ASSERT_EQ(reports.size(), 1u) << error;
        EXPECT_FALSE(reports[0].Ok) << error;
        // Even on failure the report names a path inside the PDF directory.
        EXPECT_TRUE(reports[0].PdfFile.startsWith(directory)) << reports[0].PdfFile.toStdString();
    }
}

}  // namespace
