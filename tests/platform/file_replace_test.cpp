/*
 * These tests check that WriteFileBytes and FileReplacement change a file only by putting a whole
 * new one in its place. When open, write, fsync or rename fails, the result is WriteFailed, the
 * report holds the errno, and the old bytes stay with no temporary left in the folder. A
 * successful write keeps the old permission bits and writes through symbolic links. Folders,
 * FIFOs, devices and bad names are refused. FailingWriteCalls and ScopedFileWriteCalls replace the
 * system calls only while they are in scope, and each test works in its own fresh folder, which
 * TearDown removes.
 */
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/file_bytes.h"
#include "support/failing_write_calls.h"
#include "support/dir_files.h"
#include "support/fresh_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "vecchio contenuto\r\n";
// Long enough that a failing write has written a piece of it first.
const std::string kNew = std::string(24 * 1024, 'n') + "\r\n";

void Put(const fs::path& path, const std::string& bytes)
{
    // Binary mode keeps "\r\n" as written. The unnamed stream closes at the end of the statement,
    // so the file is complete before the next line reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override { dir = FreshTestDir("file_replace_"); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FileReplaceTest, EachFailingStepLeavesTheOldFileAndNoTemporary)
{
    const struct {
        const char* Name;
        WriteStep Step;
        int Error;
    } cases[] = {
        {"open in a read-only folder", WriteStep::Open, EACCES},
        {"write on a full disk", WriteStep::Write, ENOSPC},
        {"fsync on a failing device", WriteStep::Fsync, EIO},
        {"rename refused", WriteStep::Rename, EXDEV},
    };
    // Each case writes kOld again, so no earlier case's result carries over.
    for (const auto& c : cases) {
        const fs::path file = dir / "dati.dat";
        Put(file, kOld);
        FileWriteReport report;
        {
            // The failing calls live in an inner block, so the checks below read the folder
            // through the real system calls.
            FailingWriteCalls failing(c.Step, c.Error);
            EXPECT_EQ(WriteFileBytes(file.string(), kNew, &report), FileWrite::WriteFailed) << c.Name;
        }
        EXPECT_EQ(report.Error, c.Error) << c.Name;
        EXPECT_EQ(Contents(file), kOld) << c.Name;
        // A listing with only "dati.dat" shows that the temporary file was removed after the
        // failure.
        EXPECT_EQ(Names(dir), std::vector<std::string>{"dati.dat"}) << c.Name;
    }
}

TEST_F(FileReplaceTest, AWriteOfNothingIsAFullDiskNotALoop)
{
    // A system that accepts no byte and names no error.
    class Stuck : public FileWriteCalls {
        // A write that returns 0 without an error would make a loop that retries until all bytes
        // are written spin for ever. The expected result is WriteFailed with ENOSPC.
        ssize_t Write(int, const void*, std::size_t) override { return 0; }
    } stuck;
    ScopedFileWriteCalls scope(stuck);
    const fs::path file = dir / "dati.dat";
    Put(file, kOld);
    FileWriteReport report;
    EXPECT_EQ(WriteFileBytes(file.string(), kNew, &report), FileWrite::WriteFailed);
    EXPECT_EQ(report.Error, ENOSPC);
    EXPECT_EQ(Contents(file), kOld);
}

TEST_F(FileReplaceTest, ReplacesTheWholeFileAndKeepsItsPermissionBits)
{
    const fs::path file = dir / "dati.dat";
    // 100000 old bytes are more than kNew's 24578, so matching kNew afterwards shows that no old
    // tail is left.
    Put(file, std::string(100000, 'o'));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(WriteFileBytes(file.string(), kNew), FileWrite::Ok);
    EXPECT_EQ(Contents(file), kNew);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"dati.dat"});

    // A new file gets what the umask gives any new file.
    const mode_t mask = ::umask(022);
    // With umask 022 the expected bits are owner read-write plus group and others read: 0666 with
    // the group and others write bits masked. The old mask is restored at once.
    EXPECT_EQ(WriteFileBytes((dir / "nuovo.dat").string(), ""), FileWrite::Ok);
    ::umask(mask);
    EXPECT_EQ(fs::status(dir / "nuovo.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Contents(dir / "nuovo.dat"), "");
}

TEST_F(FileReplaceTest, ALinkIsFollowedAndStaysALink)
{
    fs::create_directory(dir / "vero");
    Put(dir / "vero" / "dati.dat", kOld);
    // The link target is relative and resolves against the link's own folder, dir.
    fs::create_symlink("vero/dati.dat", dir / "link.dat");
    EXPECT_EQ(WriteFileBytes((dir / "link.dat").string(), kNew), FileWrite::Ok);
    EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
    EXPECT_EQ(Contents(dir / "vero" / "dati.dat"), kNew);

    // A link to a file that does not exist yet creates the file it names.
    fs::create_symlink("vero/nuovo.dat", dir / "pendente.dat");
    // The dangling link is kept, and the missing file it names is created inside "vero".
    EXPECT_EQ(WriteFileBytes((dir / "pendente.dat").string(), kNew), FileWrite::Ok);
    EXPECT_TRUE(fs::is_symlink(dir / "pendente.dat"));
    EXPECT_EQ(Contents(dir / "vero" / "nuovo.dat"), kNew);
}

TEST_F(FileReplaceTest, RefusesWhatIsNoFileOfItsOwn)
{
    Put(dir / "vero.dat", kOld);
    fs::create_symlink("vero.dat", dir / "link.dat");
    fs::create_directory(dir / "cartella");
    // The FIFO has no writer, so the case checks that it is refused rather than opened.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const struct {
        const char* Name;
        fs::path File;
        ReplaceOptions Options;
        FileWrite Expected;
    } cases[] = {
        {"link not to be followed", dir / "link.dat", {.FollowLinks = false}, FileWrite::NotRegular},
        {"folder", dir / "cartella", {}, FileWrite::NotRegular},
        {"FIFO", dir / "fifo", {}, FileWrite::NotRegular},
        {"device", "/dev/null", {}, FileWrite::NotRegular},
        {"missing folder", dir / "manca" / "dati.dat", {}, FileWrite::BadName},
        {"no name", dir / "cartella" / "", {}, FileWrite::BadName},
        {"empty", "", {}, FileWrite::BadName},
    };
    for (const auto& c : cases) {
        // Commit gives the outcome of the whole replacement; the checks after the loop show that
        // none of the refused names was changed.
        FileReplacement replacement(c.File, c.Options);
        replacement.Write(kNew);
        EXPECT_EQ(replacement.Commit(), c.Expected) << c.Name;
    }
    EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
    EXPECT_EQ(Contents(dir / "vero.dat"), kOld);
    EXPECT_TRUE(fs::is_directory(dir / "cartella"));
    EXPECT_TRUE(fs::is_empty(dir / "cartella"));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FileReplaceTest, AnUncommittedReplacementLeavesNothingBehind)
{
    const fs::path file = dir / "dati.dat";
    Put(file, kOld);
    {
        // The replacement leaves scope without Commit, so its temporary must be removed and the
        // old file kept.
        FileReplacement replacement(file);
        ASSERT_EQ(replacement.Status(), FileWrite::Ok);
        EXPECT_EQ(replacement.TemporaryFile().parent_path(), dir);
        replacement.Write(kNew);
    }
    EXPECT_EQ(Contents(file), kOld);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"dati.dat"});
}

}  // namespace
