/*
 * Test doubles for the windows that the data-file commands use. The file dialog and the message
 * box answer from queues the test fills beforehand, and they record each call so the test can
 * check what was asked and in what order. The output window records each OutShow call, and the
 * main window records what the status bar would show at each refresh. FakeMain holds a reference
 * to the RunState it is given, so that state must outlive the fake.
 */
#pragma once
// Fakes of the windows the data-file commands talk to: scripted answers,
// recorded calls.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/file_dialog.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/output_window.h"
#include "shell/run_state.h"

class FakeDialog : public FileDialog {
public:
    std::deque<std::optional<std::string>> Answers;  // nothing = the user cancels
    std::vector<FileDialogSettings> Shown;
    std::vector<FileDialogMode> Modes;

    // The current Settings and the mode are recorded before the queue is checked, so a showing
    // past the last scripted answer is still recorded; it then fails the test and acts as a
    // cancel.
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

class FakeBox : public MessageBox {
public:
    std::deque<int> Answers;  // buttons pressed, 1-based; none left: the box is closed
    std::vector<MsgCall> Calls;

    int GetMsg(const MsgCall& call) override
    {
        Calls.push_back(call);
        // With no scripted answer left, the box acts as closed: it returns CloseAnswer, or, when
        // that is 0, the number of button captions, which is the last button in the 1-based
        // numbering, e.g. 3 for three buttons.
        if (Answers.empty())
            return call.CloseAnswer == 0 ? static_cast<int>(call.CmdCap.size()) : call.CloseAnswer;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void PlainMsg(const std::string& text, const std::string&) override
    {
        // Any plain message fails the test, because a test using this fake expects none.
        ADD_FAILURE() << "unexpected plain message: " << text;
    }
};

struct OutShowCall {
    const ProgramWindow* Caller;
    int Rows, Cols;
    std::vector<std::string> Buttons;
    std::string Caption, Text;
};

class FakeOut : public OutputWindow {
public:
    std::vector<OutShowCall> Calls;

    void OutShow(const ProgramWindow* caller, int rows, int cols, const std::vector<std::string>& buttons,
                 const std::string& caption, const std::string& text) override
    {
        Calls.push_back({caller, rows, cols, buttons, caption, text});
    }
    void FrmOut_Exit() override {}
    // Throws rather than returning a surface, so a command that tries to draw ends its test with
    // an exception.
    DrawingSurface& Surface() override { throw std::logic_error("no drawing in these commands"); }
};

// Records what the status bar would show at each refresh.
class FakeMain : public MainWindow {
public:
    explicit FakeMain(const RunState& state) : state_(state) {}
    std::vector<std::string> Refreshes;  // the data file named at each refresh, "" without data

    // Records the file name only while DatOk is set, so a refresh with no data loaded records an
    // empty string.
    void Msg() override { Refreshes.push_back(state_.DatOk ? state_.DatFile : ""); }
    std::optional<WindowRect> OuterRectTwips() const override { return WindowRect{0, 0, 9000, 6000}; }

private:
    // Held by reference, so each Msg sees the state's current values rather than a copy taken at
    // construction.
    const RunState& state_;
};
