#pragma once
// What the user is told when a file could not be written: why, and which
// file holds what they need (the old file, or the recovery copy of a file
// rewritten in place).
#include <string>

#include "platform/file_bytes.h"

// The message for a write of file (its name in code page 437) that ended in
// status: something under the name that is no file, a name longer than the
// system allows, a file or folder the user may not write, a rewrite cut
// short or a write that failed. A name that can be no file at all (BadName)
// gets the caller's own message.
std::string FileWriteMessage(const std::string& file, FileWrite status, const FileWriteReport& report);
