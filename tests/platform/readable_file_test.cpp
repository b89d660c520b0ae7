#include "platform/readable_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/other_user.h"
#include "support/fresh_dir.h"

namespace {

namespace fs = std::filesystem;

const char* Named(ReadRefusal refusal)
{
    switch (refusal) {
    case ReadRefusal::None:
        return "none";
    case ReadRefusal::Missing:
        return "missing";
    case ReadRefusal::NoPermission:
        return "no permission";
    case ReadRefusal::NotRegular:
        return "not regular";
    case ReadRefusal::Failed:
        return "failed";
    }
    return "?";
}

// Whatever stands at the name, the open returns at once with the reason; a
// FIFO without a writer would hold an ordinary open for ever.
TEST(ReadableFile, EveryKindOfNameGivesItsReasonWithoutWaiting)
{
    const auto dir = FreshTestDir("readable_");
    const fs::path regular = dir / "dati.dat";
    std::ofstream(regular, std::ios::binary) << "x\r\n";
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        fs::path path;
        ReadRefusal refusal;
    };
    const std::vector<Case> cases = {
        {regular, ReadRefusal::None},
        {dir / "manca.dat", ReadRefusal::Missing},
        {dir / "manca" / "dati.dat", ReadRefusal::Missing},
        {regular / "dati.dat", ReadRefusal::Missing},  // a file where a folder should be
        {dir, ReadRefusal::NotRegular},
        {fifo, ReadRefusal::NotRegular},
        {"/dev/null", ReadRefusal::NotRegular},
        {dir / std::string(300, 'a'), ReadRefusal::Failed},
    };
    for (const Case& c : cases) {
        const ReadableFile file(c.path);
        EXPECT_STREQ(Named(file.Refusal()), Named(c.refusal)) << c.path;
        EXPECT_EQ(file.IsOpen(), c.refusal == ReadRefusal::None) << c.path;
        EXPECT_EQ(file.Fd() >= 0, file.IsOpen()) << c.path;
    }
}

// The descriptor kept reads as any other: blocking again, and not passed
// on to a program the user starts.
TEST(ReadableFile, OpenFileIsBlockingAndClosedOnExec)
{
    const auto dir = FreshTestDir("readable_");
    const fs::path path = dir / "dati.dat";
    std::ofstream(path, std::ios::binary) << "12345";
    const ReadableFile file(path);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(::fcntl(file.Fd(), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(file.Fd(), F_GETFD) & FD_CLOEXEC, 0);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(file.Identity().Inode, st.st_ino);
    EXPECT_EQ(file.Identity().Size, 5);
}

// The identity tells the open file from a later state of it and from
// another file put at its name.
TEST(ReadableFile, IdentityChangesWithTheFileAndNotWithItsName)
{
    const auto dir = FreshTestDir("readable_");
    const fs::path path = dir / "dati.dat";
    std::ofstream(path, std::ios::binary) << "12345";
    const ReadableFile file(path);
    ASSERT_TRUE(file.IsOpen());
    FileIdentity now;
    ASSERT_TRUE(file.CurrentIdentity(now));
    EXPECT_TRUE(now == file.Identity());

    const fs::path other = dir / "altro.dat";
    std::ofstream(other, std::ios::binary) << "54321";
    fs::rename(other, path);
    EXPECT_FALSE(ReadableFile(path).Identity() == file.Identity());
    // The open file is still the old one, which only lost its name (and so
    // may show a later change time).
    ASSERT_TRUE(file.CurrentIdentity(now));
    EXPECT_EQ(now.Inode, file.Identity().Inode);
    EXPECT_EQ(now.Size, 5);

    const ReadableFile replaced(path);
    ASSERT_EQ(::truncate(path.c_str(), 2), 0);
    ASSERT_TRUE(replaced.CurrentIdentity(now));
    EXPECT_FALSE(now == replaced.Identity());
}

TEST(ReadableFile, FileTheUserMayNotReadIsRefusedForThatReason)
{
    const auto dir = FreshTestDir("readable_");
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    const fs::path path = dir / "segreto.dat";
    std::ofstream(path, std::ios::binary) << "x\r\n";
    fs::permissions(path, fs::perms::none);
    AsOrdinaryUser([&] { EXPECT_EQ(Named(ReadableFile(path).Refusal()), Named(ReadRefusal::NoPermission)); });
}

}  // namespace
