#pragma once
// A recent-file entry names a file that was read earlier. When the file has
// gone meanwhile, or can no longer be read, the user is told why in the
// program's words, instead of what reading nothing would give (a listing
// about too few lines).
#include <string>

class MessageBox;
class ProgramWindow;

// True when file can be opened for reading; otherwise "FILE <file> NON
// Esistente!", or the reason it cannot be read, is shown over caller under
// title.
bool RecentFileReadable(MessageBox& box, const ProgramWindow& caller, const std::string& title,
                        const std::string& file);
