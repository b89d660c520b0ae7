/*
 * Tests the data-file checker against fixture files and files written on the fly. It covers valid
 * files with their declared and valid point counts, the exact Italian error listing in file order,
 * single-file errors, over-long lines, the 16383-point limit and names that cannot be read. Each
 * case starts errFlag at a value the checker must overwrite and compares ErrText verbatim, CRLF
 * endings included. The last test needs a FIFO, a restricted directory and a run through
 * AsOrdinaryUser.
 */
#include "analysis/check_data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "state/err_flag.h"
#include "support/other_user.h"
#include "support/fresh_dir.h"

namespace {

// Fixture files live under the directory that the TORVAN_TEST_DATA macro names.
std::string Fixture(const std::string& name)
{
    return std::string(TORVAN_TEST_DATA) + "/" + name;
}

DataFileCheck Check(const std::string& name, int& errFlag)
{
    return CheckDataFile(Fixture(name), errFlag);
}

TEST(CheckDataFile, ValidFiles)
{
    struct Case {
        const char* file;
        int declared;
        int valid;
        bool hasDx;
    };
    const Case cases[] = {
        {"commented.dat", 3, 3, false},
        {"commented_no_final_crlf.dat", 3, 3, false},
        {"commented_lf.dat", 3, 3, false},
        {"smallest.dat", 2, 2, false},
        {"count_ten_zero.dat", 10, 2, true},
        {"declared_ten_valid_twelve.dat", 10, 12, false},
        {"legend_mu.dat", 2, 2, false},
        {"lone_cr.dat", 2, 2, false},
    };
    for (const Case& c : cases) {
        // 99 is neither kErrOk nor kErrFail, so a checker that leaves the flag untouched fails the
        // first expectation.
        int errFlag = 99;
        const DataFileCheck check = Check(c.file, errFlag);
        EXPECT_EQ(errFlag, kErrOk) << c.file;
        EXPECT_EQ(check.ErrText, "") << c.file;
        EXPECT_EQ(check.Declared, c.declared) << c.file;
        EXPECT_EQ(check.Valid, c.valid) << c.file;
        EXPECT_EQ(check.HasDx, c.hasDx) << c.file;
    }
}

TEST(CheckDataFile, ListingOfEveryErrorInFileOrder)
{
    int errFlag = 0;
    const DataFileCheck check = Check("many_errors.dat", errFlag);
    EXPECT_EQ(errFlag, kErrFail);
    EXPECT_EQ(check.ErrText,
              "***ERR. Linea 4; Dato 1: abc\r\n"
              "   Dato NON numerico\r\n"
              "***ERR. Linea 4; Dato 2: 1,5\r\n"
              "   Dato NON numerico\r\n"
              "***ERR. Linea 5: 1 2\r\n"
              "   le linee Dati DEVONO contenere  4 dati.\r\n"
              "***ERR. Linea 6; Dato 2: x\r\n"
              "   Dato NON numerico\r\n"
              "***ERR. Linea 6; Dato 3: 3e\r\n"
              "   Dato NON numerico\r\n"
              "***ERR. Linea 8: 1 2 3\r\n"
              "   le linee Dati DEVONO contenere  4 dati.\r\n"
              "***ERR. un File Dati DEVE Contenere almeno 2 Linee di Dati\r\n");
    // Per-line errors do not stop the check: every one is listed, followed by the file-level count
    // error, and the four-item lines still set HasDx.
    EXPECT_TRUE(check.HasDx);
    EXPECT_EQ(check.Declared, 0);
    EXPECT_EQ(check.Valid, 1);
}

TEST(CheckDataFile, ErrorsOfSingleFiles)
{
    struct Case {
        const char* file;
        const char* listing;
    };
    const Case cases[] = {
        // A line of TABs is significant and gives one empty item.
        {"tab_count_line.dat",
         "***ERR. Linea 3; Dato 1: \r\n"
         "   Dato NON numerico\r\n"},
        {"tab_point_line.dat",
         "***ERR. Linea 5: \t\r\n"
         "   le linee Dati DEVONO contenere  3 dati.\r\n"},
        {"five_items.dat",
         "***ERR. Linea 5: 1 2 3 4 5\r\n"
         "   le linee Dati DEVONO contenere  3 dati.\r\n"},
        {"count_ten_letter.dat",
         "***ERR. Linea 3; Dato 2: a\r\n"
         "   Dato NON numerico\r\n"},
        {"too_short.dat",
         "***ERR. un File Dati DEVE Contenere almeno 5 Linee\r\n"
         "***ERR. un File Dati DEVE Contenere almeno 2 Linee di Dati\r\n"},
        {"no_such_file.dat",
         "***ERR. un File Dati DEVE Contenere almeno 5 Linee\r\n"
         "***ERR. un File Dati DEVE Contenere almeno 2 Linee di Dati\r\n"},
        {"count_too_big.dat",
         "***ERR. Linea 3; Dato 1: 40000\r\n"
         "   Numero Dati Dichiarati fuori dai limiti (-32768 .. 32767)\r\n"},
    };
    for (const Case& c : cases) {
        int errFlag = 0;
        const DataFileCheck check = Check(c.file, errFlag);
        // Every listed file sets kErrFail, and a missing file gets the same listing as a file that
        // is too short.
        EXPECT_EQ(errFlag, kErrFail) << c.file;
        EXPECT_EQ(check.ErrText, c.listing) << c.file;
    }
}

TEST(CheckDataFile, CountLineWithTenAndALetterKeepsTheDeclaredCount)
{
    int errFlag = 0;
    const DataFileCheck check = Check("count_ten_letter.dat", errFlag);
    // The letter in item 2 of the count line is an error, yet Declared still reads 10, HasDx is
    // set and two points count as valid.
    EXPECT_TRUE(check.HasDx);
    EXPECT_EQ(check.Declared, 10);
    EXPECT_EQ(check.Valid, 2);
}

// A line longer than a line is read is an error of its own; a "%" comment
// stays a comment however long it is.
TEST(CheckDataFile, LineTooLongToReadIsAnError)
{
    const auto path = std::filesystem::temp_directory_path() / "torvan_check_long_line.dat";
    {
        std::ofstream out(path, std::ios::binary);
        out << "%" << std::string(40000, 'c') << "\r\nx\r\ny\r\n2\r\n1 2 3\r\n" << std::string(40000, ' ')
            << "4 5 6\r\n7 8 9\r\n";
    }
    int errFlag = 0;
    const DataFileCheck check = CheckDataFile(path.string(), errFlag);
    // The file is removed before the expectations, so a failing expectation leaves nothing behind.
    std::filesystem::remove(path);
    EXPECT_EQ(errFlag, kErrFail);
    EXPECT_EQ(check.Valid, 2);
    EXPECT_EQ(check.ErrText, "***ERR. Linea 6: piu` di 32767 Caratteri\r\n");
}

TEST(CheckDataFile, MoreThan16383PointsIsAnError)
{
    const auto path = std::filesystem::temp_directory_path() / "torvan_check_many_points.dat";
    // Both 16383 and 16384 points are counted as valid, but only the second fails; the same path
    // is rewritten on each pass.
    for (int points : {16383, 16384}) {
        {
            std::ofstream out(path, std::ios::binary);
            // The header is the two legend lines and the count, and each point line has three
            // items.
            out << "x\r\ny\r\n" << points << "\r\n";
            for (int i = 0; i < points; ++i)
                out << i << " 1 1\r\n";
        }
        int errFlag = 0;
        const DataFileCheck check = CheckDataFile(path.string(), errFlag);
        EXPECT_EQ(check.Valid, points);
        if (points == 16383) {
            EXPECT_EQ(errFlag, kErrOk);
        } else {
            EXPECT_EQ(errFlag, kErrFail);
            EXPECT_EQ(check.ErrText, "***ERR. un File Dati NON puo` Contenere piu` di 16383 Linee di Dati\r\n");
        }
    }
    std::filesystem::remove(path);
}

// Something at the name that cannot be read is listed for that reason
// alone, not as a file of too few lines.
TEST(CheckDataFile, WhatCannotBeReadIsListedWithItsReason)
{
    const auto dir = FreshTestDir("check_");
    const std::string fifo = (dir / "fifo.dat").string();
    // The FIFO, the directory itself and /dev/null all exist, yet none is a regular file, so each
    // is listed as such.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& file : {fifo, dir.string(), std::string("/dev/null")}) {
        int errFlag = 0;
        const DataFileCheck check = CheckDataFile(file, errFlag);
        EXPECT_EQ(errFlag, kErrFail) << file;
        EXPECT_EQ(check.ErrText, "***ERR. il File " + file + " NON e` un File Regolare\r\n");
    }

    // Others may list and enter the directory, but the file has no permissions, so an ordinary
    // user reaches it yet cannot read it.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                          std::filesystem::perms::others_exec);
    const std::string secret = (dir / "segreto.dat").string();
    std::ofstream(secret, std::ios::binary) << "x\r\ny\r\n2\r\n1 2 3\r\n4 5 6\r\n";
    std::filesystem::permissions(secret, std::filesystem::perms::none);
    // The read is done as an ordinary user because a privileged user can read the file regardless
    // of its permissions.
    AsOrdinaryUser([&] {
        int errFlag = 0;
        EXPECT_EQ(CheckDataFile(secret, errFlag).ErrText,
                  "***ERR. il File " + secret + " NON Puo` Essere Letto: Permesso di Lettura NEGATO\r\n");
    });
}

}  // namespace
