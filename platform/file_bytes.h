#pragma once
// Whole files as bytes: the program's writers replace a file in one call and
// learn whether it now holds exactly what they gave it. The file is replaced
// through FileReplacement, so a write that fails leaves the old file as it
// was, or, for a file rewritten in place, a whole recovery copy.
#include <string>

#include "platform/file_replace.h"

// What the message about a failed write needs besides the file's name.
struct FileWriteReport {
    int Error = 0;             // the system's error number, 0 when it gave none
    std::string Folder;        // FolderNotWritable: the folder, in code page 437
    std::string RecoveryCopy;  // RecoveryCopyKept: the copy with the whole new content, in code page 437
};

// Replaces file (a name in code page 437) by bytes, or creates it. report,
// when given, receives what the message about a failure needs.
FileWrite WriteFileBytes(const std::string& file, const std::string& bytes, FileWriteReport* report = nullptr,
                         ReplaceOptions options = {});
