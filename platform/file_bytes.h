#pragma once
// Whole files as bytes: the program's writers replace a file in one call and
// learn whether it now holds exactly what they gave it.
#include <string>

enum class FileWrite { Ok, OpenFailed, WriteFailed };

// Writes bytes into file (created or emptied). WriteFailed when the file was
// opened but does not hold the whole text afterwards (disk full, the file
// removed meanwhile). errorNumber, when given, receives the system's error
// number of the failure (0 when the system gave none).
FileWrite WriteFileBytes(const std::string& file, const std::string& bytes, int* errorNumber = nullptr);
