#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "shell/file_dialog.h"

// Answers with the scripted paths, one per showing; nothing = the user cancels.
class FakeFileDialog : public FileDialog {
public:
    std::deque<std::optional<std::string>> Answers;  // nothing = the user cancels
    std::vector<FileDialogSettings> Shown;
    std::vector<FileDialogMode> Modes;

    std::optional<std::string> Show(FileDialogMode mode) override
    {
        Shown.push_back(Settings);
        Modes.push_back(mode);
        if (Answers.empty()) {
            ADD_FAILURE() << "the file dialog was shown once too often";
            return std::nullopt;
        }
        auto answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};
