#pragma once
#include <string>

#include "platform/file_bytes.h"

struct DataSet;

// The data set in the program's own data-file format: the two legends, the
// count line, one point per line, every line ending with CR LF.
std::string DataFileText(const DataSet& data);

using DataFileWrite = FileWrite;

// Writes DataFileText into file, replacing it as a whole: on any failure the
// old file stays as it was (or a whole recovery copy, as WriteFileBytes says).
DataFileWrite WriteDataFile(const std::string& file, const DataSet& data, FileWriteReport* report = nullptr);
