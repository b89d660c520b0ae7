#pragma once
// Runs a piece of a test as an ordinary user. Root may write any file, so a
// case about permissions means nothing as root: a test that runs as root runs
// the piece in a child process that has dropped to another user id (groups
// first, then the user); a test that runs as an ordinary user runs it in its
// own process. The child's failed expectations are printed by the child and
// fail the test in the parent.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

inline bool RunsAsRoot()
{
    return ::geteuid() == 0;
}

// As uid with the given groups (the first is the primary one) when the test
// runs as root; as the test's own user otherwise.
inline void AsOrdinaryUser(const std::function<void()>& body, uid_t uid = kNobody,
                           std::vector<gid_t> groups = {kNogroup})
{
    if (!RunsAsRoot()) {
        body();
        return;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) {
        const auto* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        const int partsBefore = result->total_part_count();
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(groups.front()) != 0 || ::setuid(uid) != 0) {
            std::fprintf(stderr, "cannot become user %u\n", static_cast<unsigned>(uid));
            std::fflush(nullptr);
            ::_exit(2);
        }
        body();
        std::fflush(nullptr);
        ::_exit(result->total_part_count() == partsBefore ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the part run as user " << uid << " failed (its failures are printed above)";
}
