#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "shell/message_box.h"

// Records every call and answers with the scripted buttons, one per call;
// with none left the box is closed through its frame and gives the call's
// answer for that. OnCall runs while the box would be open, so a test can
// look at the screen behind it.
class FakeMessageBox : public MessageBox {
public:
    int GetMsg(const MsgCall& call) override
    {
        Calls.push_back(call);
        if (OnCall)
            OnCall(call);
        if (Answers.empty())
            return AnswerOnClose(call);
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    void PlainMsg(const std::string& text, const std::string& title) override
    {
        Plain.push_back({title, text});
        if (OnPlain)
            OnPlain();
    }

    std::deque<int> Answers;
    std::function<void(const MsgCall&)> OnCall;
    std::function<void()> OnPlain;
    std::vector<MsgCall> Calls;
    struct PlainCall {
        std::string Title, Text;
    };
    std::vector<PlainCall> Plain;
};
