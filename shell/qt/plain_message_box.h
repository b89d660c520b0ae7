#pragma once
// A stand-in for the program's own message box, on the toolkit's standard
// box: same calls, same answers, without the program's own layout.
#include "shell/message_box.h"

class PlainMessageBox : public MessageBox {
public:
    int GetMsg(const MsgCall& call) override;
    void PlainMsg(const std::string& text, const std::string& title) override;
};
