#pragma once
// Root may read and write every file, so a test of what a user may not do
// runs that part as another user: in a child process that has given up
// root for the user "nobody" when the test runs as root, in the test itself
// otherwise. The part gives its findings as text; the test checks them.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>

inline constexpr uid_t kNobody = 65534;

// What part returns, computed without root's rights; nothing when the child
// could not give them up or did not finish.
inline std::optional<std::string> AsOtherUser(const std::function<std::string()>& part)
{
    if (::geteuid() != 0)
        return part();
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        const std::string found = part();
        std::size_t done = 0;
        while (done < found.size()) {
            const ssize_t n = ::write(pipeFds[1], found.data() + done, found.size() - done);
            if (n <= 0)
                ::_exit(3);
            done += static_cast<std::size_t>(n);
        }
        // _exit: the child leaves the test program's own ending to the parent.
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string found;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0)
            found.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return found;
}
