/*
 * Keeps a set of owners and re-applies the window's state on every change: enabled only while the
 * set is empty.
 */
#include "platform/qt/window_lock.h"

WindowLock::WindowLock(QWidget* window) : window_(window) {}

void WindowLock::Take(const void* owner)
{
    // One owner taking twice is held once, and a single Release frees it.
    owners_.insert(owner);
    Apply();
}

void WindowLock::Release(const void* owner)
{
    owners_.erase(owner);
    Apply();
}

bool WindowLock::IsHeldBy(const void* owner) const
{
    return owners_.contains(owner);
}

void WindowLock::Apply()
{
    if (window_)
        window_->setEnabled(owners_.empty());
}
