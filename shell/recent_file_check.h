#pragma once
// A recent-file entry names a file that was read earlier. When the file has
// gone meanwhile, the user is told so in the program's words for a missing
// file, instead of what reading nothing would give (a listing about too few
// lines).
#include <string>

class MessageBox;
class ProgramWindow;

// True when file exists; otherwise "FILE <file> NON Esistente!" is shown
// over caller under title.
bool RecentFileExists(MessageBox& box, const ProgramWindow& caller, const std::string& title,
                      const std::string& file);
