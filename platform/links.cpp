/*
 * Checks an address and then logs it or passes it to xdg-open, depending on the process-wide
 * g_opener. Open applies IsOpenable before looking at the mode, so a headless run refuses the same
 * addresses as a desktop one.
 */
#include "platform/links.h"

#include "platform/log.h"

#include <cctype>
#include <cerrno>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace nw::Links {

namespace {
// Until SetOpener is called, links are logged and no process is started.
Opener g_opener = Opener::Headless;

bool StartsWith(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>(s[i]))) != prefix[i])
            return false;
    return true;
}

// Forks twice so the opener is adopted by init and never left as a zombie of the game.
bool StartSystemOpener(const std::string& address) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (fork() == 0) {
            char program[] = "xdg-open";
            std::string arg = address;
            // execvp wants writable char pointers, hence the local copies.
            char* argv[] = {program, arg.data(), nullptr};
            execvp(program, argv);
            // Reached when exec fails. _exit skips the exit handlers and stdio buffers copied from
            // the game, which would otherwise run or flush twice.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // Waits for the first child, which exits at once, so the game does not block while the browser
    // runs. An interrupted wait is retried.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

void SetOpener(Opener opener) {
    g_opener = opener;
}

Opener CurrentOpener() {
    return g_opener;
}

bool IsOpenable(std::string_view address) {
    std::size_t rest = 0;
    for (std::string_view scheme : {"https://", "http://", "market://"})
        if (StartsWith(address, scheme))
            rest = scheme.size();
    if (rest == 0 || rest == address.size())
        return false;
    // No spaces or control characters: an address is one token for the opener.
    for (char ch : address)
        if (static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7f)
            return false;
    return true;
}

bool Open(std::string_view address) {
    if (!IsOpenable(address)) {
        Debug::LogError("Refused to open a link that is not a web or store address: " + std::string(address));
        return false;
    }
    if (g_opener == Opener::Headless) {
        Debug::Log("Open link: " + std::string(address));
        return true;
    }
    if (!StartSystemOpener(std::string(address))) {
        Debug::LogError("Could not start the system opener for " + std::string(address));
        return false;
    }
    return true;
}

} // namespace nw::Links
