#include "shell/message_box.h"

int AnswerOnClose(const MsgCall& call)
{
    return call.CloseAnswer == 0 ? static_cast<int>(call.CmdCap.size()) : call.CloseAnswer;
}
