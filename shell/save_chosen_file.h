#pragma once
// The steps of a save after the user chose a name: the question about
// replacing an existing file, the writing, and what the user answers to a
// failure. The writing replaces the file as a whole or not at all, so a
// failure leaves the old file as it was (or, for a file rewritten in place, a
// whole recovery copy), and the message says which it was: a name that can be
// no file, something under the name that is not a regular file, a name too
// long, a file or folder the user may not write, or a write that did not
// succeed.
#include <functional>
#include <string>

#include "platform/file_bytes.h"

class MainWindow;
class MessageBox;

enum class SaveNext { Done, ChooseAgain };

// title is the command's own; write replaces the file, says how it went and
// fills the report that the message needs.
SaveNext SaveChosenFile(MessageBox& box, const MainWindow& main, const std::string& title, const std::string& file,
                        const std::function<FileWrite(FileWriteReport&)>& write);
