/*
 * Writes a file through a temporary sibling and reads a file into a string. Both report failure in
 * the return value and explain it in `error` if the caller passed one.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace nw {
namespace {
bool Fail(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    return false;
}
} // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    std::error_code ec;
    // The error code is not examined: if the directory is still absent, the open below fails and
    // reports it.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    // Staying in the same directory keeps the rename within one file system, and the process id
    // separates concurrent processes.
    temp += ".tmp" + std::to_string(::getpid());

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail(error, "cannot create " + temp.string() + ": " + std::strerror(errno));
    const char* data = bytes.data();
    size_t left = bytes.size();
    // write may accept fewer bytes than asked, so the loop advances by what was taken and retries
    // after a signal.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Copied first, since close and unlink may overwrite errno.
            std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return Fail(error, "cannot write " + temp.string() + ": " + why);
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // Data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return Fail(error, "cannot flush " + temp.string() + ": " + why);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return Fail(error, "cannot replace " + path.string() + ": " + why);
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot open " + path.string();
        return std::nullopt;
    }
    std::ostringstream out;
    // An empty file sets failbit on `out`, not badbit on `in`, so it yields an empty string and
    // not nullopt.
    out << in.rdbuf();
    if (in.bad()) {
        if (error)
            *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return std::move(out).str();
}

} // namespace nw
