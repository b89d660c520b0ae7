#pragma once
// The program's own modal message box, as the commands call it.
#include <string>
#include <vector>

#include "platform/window_rect.h"

enum MsgIcon : int { kIconNone = 0, kIconQuestion = 1, kIconExclamation = 2, kIconInformation = 3, kIconStop = 4 };

struct MsgCall {
    const ProgramWindow* Caller = nullptr;  // owns the box; nullptr = centred on the screen
    std::string Title;
    std::string Msg;  // paragraphs separated by a carriage return (13)
    int IconNumber = kIconNone;
    std::vector<std::string> CmdCap;  // button captions from left to right, button 1 first
    int kOriCen = 0;
    int kVerCen = 0;
    // The answer when the box is closed through its frame or with Escape:
    // 0 means the last button, the one the program's boxes keep for giving up.
    int CloseAnswer = 0;
};

// The number a box returns when it is closed without a button.
int AnswerOnClose(const MsgCall& call);

class MessageBox;

// The program's warning: an exclamation icon and one "&Continua" button.
void WarnContinue(MessageBox& box, const ProgramWindow* caller, const std::string& title, const std::string& text);

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // The 1-based number of the button pressed.
    virtual int GetMsg(const MsgCall& call) = 0;
    // The platform's plain box with one OK button; an empty title gives the
    // program's name as caption.
    virtual void PlainMsg(const std::string& text, const std::string& title) = 0;
};
