#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/message_box.h"

// Records every call and answers with a fixed button; OnCall runs while the
// box would be open, so a test can look at the screen behind it.
class FakeMessageBox : public MessageBox {
public:
    int GetMsg(const MsgCall& call) override
    {
        Calls.push_back(call);
        if (OnCall)
            OnCall(call);
        return Answer;
    }
    void PlainMsg(const std::string& text, const std::string& title) override { Plain.push_back({title, text}); }

    int Answer = 1;
    std::function<void(const MsgCall&)> OnCall;
    std::vector<MsgCall> Calls;
    struct PlainCall {
        std::string Title, Text;
    };
    std::vector<PlainCall> Plain;
};
