#pragma once
#include <string>

#include "platform/readable_file.h"

struct DataFileCheck {
    std::string ErrText;  // the error listing, lines ending CR LF; empty when valid
    int Declared = 0;     // the count that the count line declares
    int Valid = 0;        // the valid point lines found
    bool HasDx = false;   // the count line has a second item
    FileIdentity Identity;  // the file as it was opened for the check
};

// Checks a data file line by line and lists every error in file order.
// errFlag is set to 0 at the start and to -1 at every error. A file that
// does not exist has no lines; one that is there but cannot be read is
// listed with the reason alone.
DataFileCheck CheckDataFile(const std::string& file, int& errFlag);
