#pragma once
// The steps of a save after the user chose a name: the question about
// replacing an existing file, the writing, and what the user answers to a
// failure. A file opened but not written in full is reported like one that
// could not be opened, so the user is never left believing it was saved.
#include <functional>
#include <string>

#include "platform/file_bytes.h"

class MainWindow;
class MessageBox;

enum class SaveNext { Done, ChooseAgain };

// title is the command's own; write replaces the file and says how it went.
SaveNext SaveChosenFile(MessageBox& box, const MainWindow& main, const std::string& title, const std::string& file,
                        const std::function<FileWrite()>& write);
