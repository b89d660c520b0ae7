#pragma once
// Whole files as bytes: the program's writers replace a file in one call and
// learn whether it now holds exactly what they gave it. The file is replaced
// through FileReplacement, so a write that fails leaves the old file as it
// was.
#include <string>

#include "platform/file_replace.h"

// Replaces file (a name in code page 437) by bytes, or creates it.
// errorNumber, when given, receives the system's error number of the failure
// (0 when the system gave none).
FileWrite WriteFileBytes(const std::string& file, const std::string& bytes, int* errorNumber = nullptr,
                         ReplaceOptions options = {});
