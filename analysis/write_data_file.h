#pragma once
#include <string>

struct DataSet;

// The data set in the program's own data-file format: the two legends, the
// count line, one point per line, every line ending with CR LF.
std::string DataFileText(const DataSet& data);

enum class DataFileWrite { Ok, OpenFailed, WriteFailed };

// Writes DataFileText into file (created or emptied). WriteFailed when the
// file was opened but does not hold the whole text afterwards (disk full, the
// file removed meanwhile).
DataFileWrite WriteDataFile(const std::string& file, const DataSet& data);

// Writes text as it stands into file (created or emptied), checked the same way.
DataFileWrite WriteFileText(const std::string& file, const std::string& text);
