#include "platform/qt/window_lock.h"

#include <gtest/gtest.h>

TEST(WindowLock, OnlyTheLastOwnerToReleaseEnablesTheWindow)
{
    QWidget main;
    WindowLock lock(&main);
    const int output = 0, editor = 0;

    lock.Take(&output);
    lock.Take(&editor);
    EXPECT_FALSE(main.isEnabled());
    lock.Release(&output);
    EXPECT_FALSE(main.isEnabled());  // the editor still holds it
    EXPECT_TRUE(lock.IsHeldBy(&editor));
    EXPECT_FALSE(lock.IsHeldBy(&output));
    lock.Release(&output);  // a second release by the same owner frees nothing
    EXPECT_FALSE(main.isEnabled());
    lock.Release(&editor);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(lock.IsHeld());

    // Taking twice needs one release only.
    lock.Take(&output);
    lock.Take(&output);
    lock.Release(&output);
    EXPECT_TRUE(main.isEnabled());
}

TEST(WindowLock, ATopLevelWindowStaysUsableWhileTheMainWindowIsHeld)
{
    QWidget main;
    QWidget secondary;  // top-level, as every secondary window
    WindowLock lock(&main);
    lock.Take(&secondary);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(secondary.isEnabled());
    lock.Release(&secondary);
}
