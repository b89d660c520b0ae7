#pragma once
// A file the user names, opened for reading. The name is opened first and
// what was opened is tested afterwards: a test by name followed by an open
// by name could open something else, and opening a FIFO or a terminal in
// the ordinary way waits for a writer or takes the terminal. So the open
// neither blocks nor takes a controlling terminal, the descriptor's own
// type decides, and only a regular file is kept, in blocking mode again.
#include <ctime>
#include <filesystem>
#include <sys/types.h>

// Why a file cannot be read.
enum class ReadRefusal {
    None,          // it is open
    Missing,       // nothing of that name
    NoPermission,  // the user may not read it (or may not reach its folder)
    NotRegular,    // a folder, a FIFO, a device, a socket
    Failed,        // another failure of the system
};

// What tells one file from another, and one state of a file from a later
// one: a file rewritten, cut or put in its place differs in one of them.
// The modification time can be set back by anyone who may write the file
// (touch -m -d); the change time cannot, so a rewrite that kept the size
// and put the old modification time back still shows there.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec Changed{};

    bool operator==(const FileIdentity& other) const;
};

class ReadableFile {
public:
    explicit ReadableFile(const std::filesystem::path& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The descriptor, -1 when the file is not open; it stays this object's.
    int Fd() const { return fd_; }
    ReadRefusal Refusal() const { return refusal_; }
    // The system's error number of a refusal, 0 when it gave none.
    int ErrorNumber() const { return errorNumber_; }
    // The open file as it was when it was opened.
    const FileIdentity& Identity() const { return identity_; }
    // The open file as it is now; false when the system cannot tell.
    bool CurrentIdentity(FileIdentity& identity) const;

private:
    void Refuse(ReadRefusal refusal, int errorNumber);

    int fd_ = -1;
    ReadRefusal refusal_ = ReadRefusal::None;
    int errorNumber_ = 0;
    FileIdentity identity_;
};
