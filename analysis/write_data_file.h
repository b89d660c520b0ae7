#pragma once
#include <string>

#include "platform/file_bytes.h"

struct DataSet;

// The data set in the program's own data-file format: the two legends, the
// count line, one point per line, every line ending with CR LF.
std::string DataFileText(const DataSet& data);

using DataFileWrite = FileWrite;

// Writes DataFileText into file (created or emptied). WriteFailed when the
// file was opened but does not hold the whole text afterwards (disk full, the
// file removed meanwhile).
DataFileWrite WriteDataFile(const std::string& file, const DataSet& data);
