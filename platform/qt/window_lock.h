#pragma once
// Disables a window (the main window) on behalf of the windows and commands
// that need it inert. Each owner releases only its own hold; the window is
// enabled again when no owner holds it, so closing one window never frees
// the main window that another one still holds. Windows that must stay
// usable meanwhile are top-level: a disabled window disables its children.
#include <QPointer>
#include <QWidget>
#include <set>

class WindowLock {
public:
    explicit WindowLock(QWidget* window);

    void Take(const void* owner);
    void Release(const void* owner);
    bool IsHeldBy(const void* owner) const;
    bool IsHeld() const { return !owners_.empty(); }

private:
    void Apply();

    QPointer<QWidget> window_;
    std::set<const void*> owners_;
};
