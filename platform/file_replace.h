#pragma once
// Replacing a file without ever destroying it, the way databases and careful
// editors do: the new bytes go into a temporary file in the target's own
// directory, which is flushed to the disk (fsync) and only then renamed over
// the target; the directory is synced last, so that the new name survives a
// crash too. Until the rename the target is untouched, and the rename puts
// the whole new file in its place at once: a full disk, a failing device or a
// killed process leave the old file byte for byte as it was, never a
// truncated one. Every step is checked; on any failure the temporary is
// removed. The temporary has a short name of its own, so a target whose name
// is as long as the system allows is replaced like any other.
//
// A save keeps what the file is. A file the user may not write is refused,
// however writable its folder (root may write any file). The replacement
// gets the old file's owner, group, permission bits, ACL and extended
// attributes; where the system does not let it (another user's file that
// this user may write), or where the file has several names (hard links)
// that must all see the new text, the file is rewritten in place instead:
// the temporary, whole and synced, is kept as a recovery copy while the file
// itself is cut, written and synced, and removed once the file holds the new
// bytes. A failure before the file is touched leaves the old file; a failure
// while it is rewritten leaves the recovery copy (RecoveryCopyKept).
//
// A new file gets the permission bits that the user's umask gives. A target
// reached through a symbolic link is replaced where the link points, and the
// link stays a link. A target that is not a regular file (a folder, a device,
// a FIFO) is never replaced: renaming over it would swap a device node or a
// folder for a text file.
//
// The system calls go through FileWriteCalls, so tests can make each step
// fail in turn. This is the one place of the program that writes a file.
#include <filesystem>
#include <string_view>

enum class FileWrite {
    Ok,
    BadName,            // no file can have this name: none given, a missing folder
    NameTooLong,        // the name, or a folder of it, is longer than the system allows
    NotRegular,         // a folder, device or FIFO, or a link that the caller does not follow
    WriteProtected,     // the file exists and the user may not write it
    FolderNotWritable,  // the user may not write the file's folder, so no temporary can be made there
    WriteFailed,        // the disk is full, a write, a sync or the rename failed: the old file is as it was
    RecoveryCopyKept,   // a rewrite in place failed: the whole new content is in RecoveryCopy()
};

struct ReplaceOptions {
    // When false, a target that is a symbolic link is refused (NotRegular)
    // instead of followed: for a file written under a fixed name without a
    // question, a link planted there must not redirect the write.
    bool FollowLinks = true;
};

class FileReplacement {
public:
    // Resolves the target, checks that the user may write it and creates the
    // temporary beside it; Status() tells whether that worked.
    explicit FileReplacement(const std::filesystem::path& target, ReplaceOptions options = {});
    // Removes the temporary unless the replacement was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    FileWrite Status() const { return status_; }
    // The system's error number of the failure, 0 when there was none.
    int ErrorNumber() const { return error_; }
    // The file that is renamed over the target: a writer that must open the
    // file by its name (a PDF printer) writes there instead of calling Write.
    const std::filesystem::path& TemporaryFile() const { return temporary_; }
    // The file that is replaced, links followed.
    const std::filesystem::path& Target() const { return target_; }
    // The copy that holds the whole new content when the status is
    // RecoveryCopyKept; empty otherwise.
    const std::filesystem::path& RecoveryCopy() const { return recovery_; }

    // Appends bytes to the temporary; false once anything failed.
    bool Write(std::string_view bytes);
    // Puts the new content in the target's place: renamed over it, or
    // rewritten in place where a replacement could not keep what it is.
    FileWrite Commit();

private:
    FileWrite Fail(FileWrite status, int error);
    bool OpenTarget();
    void CreateTemporary(mode_t mode);
    bool KeepsWhatTheFileIs();
    FileWrite Rename();
    FileWrite RewriteInPlace();
    FileWrite KeepRecoveryCopy(int error);
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::filesystem::path recovery_;
    int fd_ = -1;
    int targetFd_ = -1;
    bool committed_ = false;
    FileWrite status_ = FileWrite::Ok;
    int error_ = 0;
};
