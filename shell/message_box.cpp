/*
 * Supplies the default close answer and builds the one-button warning call.
 */
#include "shell/message_box.h"

int AnswerOnClose(const MsgCall& call)
{
    // Zero means the last button: three captions give 3.
    return call.CloseAnswer == 0 ? static_cast<int>(call.CmdCap.size()) : call.CloseAnswer;
}

void WarnContinue(MessageBox& box, const ProgramWindow* caller, const std::string& title, const std::string& text)
{
    MsgCall call;
    call.Caller = caller;
    call.Title = title;
    call.Msg = text;
    call.IconNumber = kIconExclamation;
    call.CmdCap = {"&Continua"};
    box.GetMsg(call);
}
