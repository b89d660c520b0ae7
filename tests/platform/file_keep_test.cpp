/*
 * Tests WriteFileBytes against what a save must keep and refuse. It refuses a read-only file with
 * EACCES, and names a folder that can't be written. It keeps the owner, group, mode, extended
 * attributes and ACL, writes through hard links, and handles names up to the length limit. Each
 * test works in a fresh folder that TearDown removes. Some steps run through AsOrdinaryUser, and
 * the root-only case is skipped otherwise. Names(dir) is checked so a save leaves no extra file
 * behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "platform/file_bytes.h"
#include "support/dir_files.h"
#include "support/fresh_dir.h"
#include "support/other_user.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "vecchio contenuto\r\n";
const std::string kNew = "nuovo contenuto, piu` lungo del vecchio\r\n";

void Put(const fs::path& path, const std::string& bytes, mode_t mode = 0644)
{
    // The temporary stream is closed at the end of this statement, before chmod. Setting the mode
    // only after writing lets a 0444 file still be created with its contents.
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
}

struct stat Stat(const fs::path& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

std::optional<std::string> Attribute(const fs::path& path, const char* name)
{
    // Values longer than 4096 bytes, like missing attributes, make getxattr fail and return
    // nullopt.
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0)
        return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    return value;
}

// An access ACL in the system's own form: the owner, the group and others
// as the mode 0664 says, and user 65534 with read and write through the mask.
std::string AccessAcl()
{
    // Each word is appended least significant byte first: the version in 4 bytes, then each
    // entry's tag and permissions in 2 bytes each and its id in 4. For example, the version 2
    // becomes bytes 02 00 00 00.
    std::string acl;
    const auto add = [&acl](std::uint32_t word, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl += static_cast<char>((word >> (8 * i)) & 0xff);
    };
    add(2, 4);  // version
    const struct {
        std::uint16_t Tag, Perm;
        std::uint32_t Id;
    } entries[] = {{0x01, 6, ~0u}, {0x02, 6, kNobody}, {0x04, 6, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
    for (const auto& e : entries) {
        add(e.Tag, 2);
        add(e.Perm, 2);
        add(e.Id, 4);
    }
    return acl;
}

class FileKeepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = FreshTestDir("file_keep_");
        // Another user of the tests may write here too.
        fs::permissions(dir, fs::perms::all);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FileKeepTest, AFileTheUserMayNotWriteIsRefusedAndLeftAsItWas)
{
    const fs::path file = dir / "protetto.dat";
    Put(file, kOld, 0444);
    // Under root the file is given to another user first, so the ordinary user is not its owner.
    if (RunsAsRoot()) {
        ASSERT_EQ(::chown(file.c_str(), kNobody, kNogroup), 0);
    }
    AsOrdinaryUser([&] {
        FileWriteReport report;
        EXPECT_EQ(WriteFileBytes(file.string(), kNew, &report), FileWrite::WriteProtected);
        EXPECT_EQ(report.Error, EACCES);
        EXPECT_EQ(Contents(file), kOld);
        EXPECT_EQ(Names(dir), std::vector<std::string>{"protetto.dat"});
    });
    // Checked after the ordinary user's attempt: the refused write left the mode unchanged.
    EXPECT_EQ(Stat(file).st_mode & 07777, 0444u);
}

TEST_F(FileKeepTest, AWritableFileInAFolderTheUserMayNotWriteNamesTheFolder)
{
    const fs::path folder = dir / "chiusa";
    fs::create_directory(folder);
    Put(folder / "aperto.dat", kOld, 0666);
    // The folder loses every write bit, while the file itself stays 0666.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    AsOrdinaryUser([&] {
        FileWriteReport report;
        EXPECT_EQ(WriteFileBytes((folder / "aperto.dat").string(), kNew, &report), FileWrite::FolderNotWritable);
        EXPECT_EQ(report.Folder, folder.string());
        EXPECT_EQ(Contents(folder / "aperto.dat"), kOld);
        EXPECT_EQ(Names(folder), std::vector<std::string>{"aperto.dat"});
    });
    // Write permission is restored so TearDown can remove the folder.
    fs::permissions(folder, fs::perms::all);
}

TEST_F(FileKeepTest, AnotherUsersFileKeepsItsOwnerGroupAndMode)
{
    if (!RunsAsRoot())
        GTEST_SKIP() << "only root can make a file that belongs to another user";
    const fs::path file = dir / "condiviso.dat";
    Put(file, kOld, 0664);
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNogroup), 0);

    // Root replaces it and hands the replacement to its owner.
    EXPECT_EQ(WriteFileBytes(file.string(), kNew), FileWrite::Ok);
    EXPECT_EQ(Contents(file), kNew);
    EXPECT_EQ(Stat(file).st_uid, kNobody);
    EXPECT_EQ(Stat(file).st_gid, kNogroup);
    EXPECT_EQ(Stat(file).st_mode & 07777, 0664u);

    // A member of the file's group may write it but cannot give a file away:
    // the file itself is rewritten.
    const ino_t inode = Stat(file).st_ino;
    AsOrdinaryUser([&] {
        EXPECT_EQ(WriteFileBytes(file.string(), kOld), FileWrite::Ok);
        EXPECT_EQ(Contents(file), kOld);
        EXPECT_EQ(Names(dir), std::vector<std::string>{"condiviso.dat"});
    }, kNobody - 1, {kNogroup});
    EXPECT_EQ(Stat(file).st_ino, inode);
    EXPECT_EQ(Stat(file).st_uid, kNobody);
    EXPECT_EQ(Stat(file).st_gid, kNogroup);
    EXPECT_EQ(Stat(file).st_mode & 07777, 0664u);
}

TEST_F(FileKeepTest, ExtendedAttributesAndTheAclSurvive)
{
    const fs::path file = dir / "etichettato.dat";
    Put(file, kOld, 0664);
    const std::string label = "misura del 12 marzo";
    if (::setxattr(file.c_str(), "user.torvan.prova", label.data(), label.size(), 0) != 0)
        GTEST_SKIP() << "the test folder's file system keeps no user extended attributes";
    const std::string acl = AccessAcl();
    if (::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "the test folder's file system keeps no ACLs";
    // The ACL is compared with the value the file system stored, read back here, rather than with
    // the bytes written.
    const auto aclBefore = Attribute(file, "system.posix_acl_access");

    EXPECT_EQ(WriteFileBytes(file.string(), kNew), FileWrite::Ok);
    EXPECT_EQ(Contents(file), kNew);
    EXPECT_EQ(Attribute(file, "user.torvan.prova"), label);
    EXPECT_EQ(Attribute(file, "system.posix_acl_access"), aclBefore);
    EXPECT_EQ(Stat(file).st_mode & 07777, 0664u);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"etichettato.dat"});
}

TEST_F(FileKeepTest, BothNamesOfAFileSeeTheNewText)
{
    const fs::path file = dir / "uno.dat";
    Put(file, kOld, 0640);
    fs::create_hard_link(file, dir / "due.dat");
    // The same inode on both names, with a link count of 2, shows both names still point to the
    // one rewritten file.
    const ino_t inode = Stat(file).st_ino;
    EXPECT_EQ(WriteFileBytes(file.string(), kNew), FileWrite::Ok);
    EXPECT_EQ(Contents(file), kNew);
    EXPECT_EQ(Contents(dir / "due.dat"), kNew);
    EXPECT_EQ(Stat(file).st_ino, inode);
    EXPECT_EQ(Stat(dir / "due.dat").st_ino, inode);
    EXPECT_EQ(Stat(file).st_nlink, 2u);
    EXPECT_EQ(Stat(file).st_mode & 07777, 0640u);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"due.dat", "uno.dat"}));
}

TEST_F(FileKeepTest, NamesAsLongAsTheSystemAllowsAreSaved)
{
    // The lengths include ".dat". Writing twice checks both creating the file and replacing it,
    // and the single name left proves no temporary file remains.
    for (const std::size_t length : {242u, 250u, 255u}) {
        const fs::path file = dir / (std::string(length - 4, 'n') + ".dat");
        EXPECT_EQ(WriteFileBytes(file.string(), kOld), FileWrite::Ok) << length << " bytes, new";
        EXPECT_EQ(WriteFileBytes(file.string(), kNew), FileWrite::Ok) << length << " bytes, replaced";
        EXPECT_EQ(Contents(file), kNew) << length;
        EXPECT_EQ(Names(dir), std::vector<std::string>{file.filename().string()}) << length;
        fs::remove(file);
    }
    // 252 characters plus ".dat" make 256 bytes, one over the 255 that was just saved.
    EXPECT_EQ(WriteFileBytes((dir / (std::string(252, 'n') + ".dat")).string(), kNew), FileWrite::NameTooLong);
}

}  // namespace
