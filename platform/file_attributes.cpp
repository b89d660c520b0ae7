#include "platform/file_attributes.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <sys/xattr.h>
#include <vector>

#include "platform/file_write_calls.h"

namespace {

// Reads a list or a value whose size the system gives first; the size is
// asked again when the attribute grew in between (ERANGE). An empty one is
// not asked for again: a second call with size 0 would only give its size.
template <typename Get>
std::optional<std::string> ReadSized(Get get)
{
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        if (size == 0)
            return std::string();
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = get(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

std::optional<std::vector<std::string>> AttributeNames(int fd)
{
    const auto list = ReadSized([fd](char* data, std::size_t size) { return ::flistxattr(fd, data, size); });
    if (!list)
        return errno == ENOTSUP ? std::optional{std::vector<std::string>{}} : std::nullopt;
    std::vector<std::string> names;
    for (std::size_t start = 0; start < list->size();) {
        const std::size_t end = list->find('\0', start);
        names.push_back(list->substr(start, end - start));
        start = end == std::string::npos ? list->size() : end + 1;
    }
    return names;
}

std::optional<std::string> AttributeValue(int fd, const std::string& name)
{
    return ReadSized(
        [fd, &name](char* data, std::size_t size) { return ::fgetxattr(fd, name.c_str(), data, size); });
}

bool CarryOverExtendedAttributes(int from, int to)
{
    FileWriteCalls& calls = CurrentFileWriteCalls();
    const auto wanted = AttributeNames(from);
    const auto present = AttributeNames(to);
    if (!wanted || !present)
        return false;
    // What the new file got from its folder (a default ACL) but the old
    // file did not have goes.
    for (const std::string& name : *present) {
        if (std::find(wanted->begin(), wanted->end(), name) == wanted->end() &&
            calls.Fremovexattr(to, name.c_str()) != 0)
            return false;
    }
    for (const std::string& name : *wanted) {
        const auto value = AttributeValue(from, name);
        if (!value)
            return false;
        // One the new file already has alike (a security label the system
        // gives every new file) needs no permission to set.
        if (AttributeValue(to, name) == value)
            continue;
        if (calls.Fsetxattr(to, name.c_str(), value->data(), value->size()) != 0)
            return false;
    }
    return true;
}

}  // namespace

bool CarryOverAttributes(int from, int to, const struct stat& original)
{
    FileWriteCalls& calls = CurrentFileWriteCalls();
    struct stat made {};
    if (::fstat(to, &made) != 0)
        return false;
    if ((made.st_uid != original.st_uid || made.st_gid != original.st_gid) &&
        calls.Fchown(to, original.st_uid, original.st_gid) != 0)
        return false;
    if (!CarryOverExtendedAttributes(from, to))
        return false;
    // Last, since a change of owner clears the set-user-ID bits and an ACL
    // sets the group bits.
    return calls.Fchmod(to, original.st_mode & 07777) == 0;
}
