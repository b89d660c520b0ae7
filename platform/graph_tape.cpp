/*
 * Calls are kept only while the tape is replayable; Spoil also frees their memory, and only
 * Restart makes recording possible again.
 */
#include "platform/graph_tape.h"

void GraphTape::Record(Call call)
{
    if (replayable_)
        calls_.push_back(std::move(call));
}

void GraphTape::Restart()
{
    calls_.clear();
    replayable_ = true;
}

void GraphTape::Replay(GraphBackend& target) const
{
    for (const Call& call : calls_)
        call(target);
}

void GraphTape::Spoil()
{
    replayable_ = false;
    calls_.clear();
    calls_.shrink_to_fit();
}
