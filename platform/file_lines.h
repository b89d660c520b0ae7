#pragma once
// Text files read line by line. A reader of outside input keeps what it
// needs of each line and lets the line go, so its memory follows what it
// keeps, never the size of the file: the reader holds one buffer and at most
// one line of kMaxLineBytes.
//
// A line ends with CR LF or with LF alone; a CR that is not followed by LF
// stays inside its line. The piece after the last line end is a further line
// when it is not empty. Only a regular file is read: a FIFO or a device
// would hold the program, and a directory has no lines.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/readable_file.h"

// The longest line a reader is given whole; the lines of the program's own
// files are a few hundred characters at most.
constexpr std::size_t kMaxLineBytes = 32767;

class FileLineReader {
public:
    explicit FileLineReader(const std::string& file);

    // Whether the file is a regular file that could be opened.
    bool IsOpen() const { return file_.IsOpen(); }
    // The open file, or why it could not be opened.
    const ReadableFile& File() const { return file_; }

    // The next line without its line end, valid until the next call; false
    // at the end of the file. A line longer than kMaxLineBytes is given as
    // its first kMaxLineBytes bytes, and Cut() says so until the next call;
    // the rest of it is read past only when the next line is asked for.
    bool Next(std::string_view& line);
    bool Cut() const { return cut_; }

    // The number of the line Next gave last, from 1.
    int Number() const { return number_; }

    // Whether reading stopped on an error of the system rather than at the
    // end of the file.
    bool Failed() const { return failed_; }

private:
    bool Fill();
    void Keep(std::string_view piece);
    bool SkipRest();
    bool Give(std::string_view& line);

    ReadableFile file_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    std::string long_;  // a line that runs past the end of the buffer
    bool cut_ = false;
    bool skipRest_ = false;  // the line given last was cut before its end was read
    bool failed_ = false;
    int number_ = 0;
};
