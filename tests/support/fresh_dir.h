#pragma once
// A directory of the running test's own under the test temporary directory,
// emptied when it is made, so a test never finds the files of an earlier run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline std::filesystem::path FreshTestDir(const std::string& prefix)
{
    const auto dir = std::filesystem::path(::testing::TempDir()) /
                     (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
