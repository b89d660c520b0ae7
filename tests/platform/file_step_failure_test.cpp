/*
 * Each save is made to fail at every system call in turn. FailingCall counts all of the save's
 * calls and makes exactly the Nth return -1 with EIO. The test raises N from 1 until a save
 * finishes before reaching call N. After every save it checks three things. The file holds the
 * whole old or whole new bytes, or the report names a whole recovery copy in the same folder. The
 * mode 0640 survives. No other file is left. The second case gives the file a hard link so that it
 * is rewritten in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/file_bytes.h"
#include "platform/file_write_calls.h"
#include "support/dir_files.h"
#include "support/fresh_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "vecchio contenuto\r\n";
const std::string kNew = std::string(100 * 1024, 'n') + "\r\n";

// Lets the system do every call but the one with the given number, counted
// from 1 over all the calls of a save, which fails with EIO.
class FailingCall : public FileWriteCalls {
public:
    // Members are built in declaration order, so scope_ installs *this only after both counters
    // are set, and it is destroyed first.
    explicit FailingCall(int failing) : failing_(failing), scope_(*this) {}
    // False means the save made fewer than failing_ calls, so every call of the save has now had
    // its turn to fail.
    bool Failed() const { return count_ >= failing_; }

    int Open(const char* path, int flags, mode_t mode) override
    {
        return Fails() ? -1 : FileWriteCalls::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override
    {
        return Fails() ? -1 : FileWriteCalls::Write(fd, data, size);
    }
    int Fsync(int fd) override { return Fails() ? -1 : FileWriteCalls::Fsync(fd); }
    int Rename(const char* from, const char* to) override { return Fails() ? -1 : FileWriteCalls::Rename(from, to); }
    int Fchown(int fd, uid_t owner, gid_t group) override
    {
        return Fails() ? -1 : FileWriteCalls::Fchown(fd, owner, group);
    }
    int Fchmod(int fd, mode_t mode) override { return Fails() ? -1 : FileWriteCalls::Fchmod(fd, mode); }
    int Fsetxattr(int fd, const char* name, const void* value, std::size_t size) override
    {
        return Fails() ? -1 : FileWriteCalls::Fsetxattr(fd, name, value, size);
    }
    int Fremovexattr(int fd, const char* name) override
    {
        return Fails() ? -1 : FileWriteCalls::Fremovexattr(fd, name);
    }
    int Ftruncate(int fd, off_t length) override { return Fails() ? -1 : FileWriteCalls::Ftruncate(fd, length); }

private:
    bool Fails()
    {
        // Calls after the failing one go through again, so cleanup can run. With failing 3, calls
        // 1 and 2 pass, 3 fails, and 4 onwards pass.
        if (++count_ != failing_)
            return false;
        // errno is set before returning -1, because the code under test reports errno.
        errno = EIO;
        return true;
    }

    int failing_;
    int count_ = 0;
    ScopedFileWriteCalls scope_;
};

class FileStepFailureTest : public ::testing::Test {
protected:
    void SetUp() override { dir = FreshTestDir("file_step_"); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// Every call of a save fails in turn. Whatever failed, the user has the whole
// old file under its name(s), or the whole new one, or, once a file rewritten
// in place was touched, a whole recovery copy that the report names.
TEST_F(FileStepFailureTest, EveryFailingCallLeavesTheOldFileTheNewOneOrAWholeRecoveryCopy)
{
    const struct {
        const char* Name;
        bool SecondName;
    } cases[] = {{"replaced by rename", false}, {"rewritten in place under two names", true}};
    for (const auto& c : cases) {
        const fs::path file = dir / "dati.dat";
        const fs::path other = dir / "altro.dat";
        std::vector<std::string> names{"dati.dat"};
        if (c.SecondName)
            names.insert(names.begin(), "altro.dat");
        int recoveries = 0;
        // The loop has no upper bound; it ends at the break once a save no longer reaches the
        // failing call.
        for (int failing = 1;; ++failing) {
            // The previous round may have replaced or cut the file, so its bytes and mode are
            // restored.
            std::ofstream(file, std::ios::binary) << kOld;
            ::chmod(file.c_str(), 0640);
            if (c.SecondName)
                fs::create_hard_link(file, other);
            FileWriteReport report;
            FileWrite result;
            bool failed;
            {
                FailingCall calls(failing);
                result = WriteFileBytes(file.string(), kNew, &report);
                // Failed is read inside the block, while calls still exists.
                failed = calls.Failed();
            }
            const std::string at = std::string(c.Name) + ", call " + std::to_string(failing);
            if (result == FileWrite::RecoveryCopyKept) {
                ++recoveries;
                EXPECT_EQ(report.Error, EIO) << at;
                EXPECT_EQ(fs::path(report.RecoveryCopy).parent_path(), dir) << at;
                EXPECT_TRUE(Contents(report.RecoveryCopy) == kNew) << at;
                // The recovery copy is removed so that the folder listing below shows only
                // "dati.dat".
                fs::remove(report.RecoveryCopy);
            } else if (result == FileWrite::Ok) {
                EXPECT_TRUE(Contents(file) == kNew) << at;
            } else {
                EXPECT_EQ(result, FileWrite::WriteFailed) << at;
                EXPECT_EQ(report.Error, EIO) << at;
                EXPECT_EQ(Contents(file), kOld) << at;
            }
            if (c.SecondName) {
                // The second name must still be the same file after the save; it is then removed
                // so the next round can link it again.
                EXPECT_TRUE(fs::equivalent(file, other)) << at;
                fs::remove(other);
            }
            EXPECT_EQ(Names(dir), std::vector<std::string>{"dati.dat"}) << at;
            EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                          fs::perms::group_read)
                << at;
            // Here the save ran out of calls before the failing one, so nothing failed and the
            // result must be Ok.
            if (!failed) {
                EXPECT_EQ(result, FileWrite::Ok) << at;
                break;
            }
        }
        // The file itself was cut or half written at least once.
        EXPECT_EQ(recoveries > 0, c.SecondName) << c.Name;
    }
}

}  // namespace
