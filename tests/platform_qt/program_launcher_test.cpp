#include "platform/qt/program_launcher.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

TEST(ProgramLauncher, StartsAProgramByPathAndNeverThroughAShell)
{
    QtProgramLauncher launcher;
    EXPECT_TRUE(launcher.Start("/bin/true"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.path().toStdString();
    EXPECT_FALSE(launcher.Start(base + "/zumet"));  // not there

    // Shell signs are part of the file name, never a command.
    const std::string marker = base + "/made";
    EXPECT_FALSE(launcher.Start("/bin/true; touch " + marker));
    EXPECT_FALSE(launcher.Start("/bin/touch " + marker));
    EXPECT_FALSE(std::filesystem::exists(marker));
}
