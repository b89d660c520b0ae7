#pragma once
// The file that the editor loads, opened before anything about it is
// tested: a test of the name followed by an opening of the name would let a
// FIFO or a device put at the name between the two hold the program in the
// opening. The name is opened without waiting and without becoming the
// controlling terminal, and the opened descriptor is then tested: only a
// regular file of at most kEditorMaxBytes, with no line over
// kEditorMaxLineBytes, is read, and a refusal gives its true reason. The
// file is read a piece at a time into the edit area's text, so loading
// holds the text and one piece, and stops once the file turns out to be
// larger than it may be.
#include <cstdint>
#include <string>

#include "platform/readable_file.h"
#include "shell/editor_text.h"

enum class EdiFileState {
    Readable,
    Missing,       // nothing at the name
    NoPermission,  // the user may not read it
    NotRegular,    // a folder, a FIFO, a device, a socket
    TooLarge,      // over kEditorMaxBytes
    LineTooLong,   // a line over kEditorMaxLineBytes
    Failed,        // the system refused it for another reason
};

class EdiFileReader {
public:
    // Opens file (a name in code page 437) and tests what was opened.
    explicit EdiFileReader(const std::string& file);

    EdiFileState State() const { return state_; }
    // The system's error number of a failure, 0 when the system gave none.
    int ErrorNumber() const { return errorNumber_; }
    // The size of the regular file opened.
    std::uintmax_t Size() const { return size_; }
    // The line found too long (from 1), for LineTooLong.
    int LongLine() const { return longLine_; }

    // The edit area's text of the whole file; false, with State() saying
    // why, when it could not be read or may not be edited.
    bool ReadAreaText(EdiArea area, std::string& text);

private:
    void Fail(EdiFileState state, int errorNumber);

    ReadableFile file_;
    EdiFileState state_ = EdiFileState::Failed;
    int errorNumber_ = 0;
    std::uintmax_t size_ = 0;
    int longLine_ = 0;
};
