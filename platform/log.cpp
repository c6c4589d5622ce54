/*
 * Funnels the debug lines into WriteLogLine, which gives them to the active LogCapture, to stderr,
 * or to both. Captures nest through previous_: the newest one receives the lines and its
 * destructor hands back to the one before. They must therefore be destroyed in reverse order of
 * creation, as scoped locals are.
 */
#include "platform/log.h"

#include <cstdio>

namespace nw {
namespace {
LogCapture* g_capture = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}
} // namespace

void WriteLogLine(LogLevel level, std::string_view text) {
    if (g_capture) {
        // Stored without the "warning: " or "error: " prefix, so tests compare the bare text.
        g_capture->lines_.push_back({level, std::string(text)});
        if (!g_capture->echo_)
            return;
    }
    // A string_view need not end in a null, so the length is passed explicitly.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

namespace Debug {
void Log(std::string_view text) {
    WriteLogLine(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
    WriteLogLine(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
    WriteLogLine(LogLevel::Error, text);
}
} // namespace Debug

// previous_ takes the old pointer before the body replaces it.
LogCapture::LogCapture(bool echo) : previous_(g_capture), echo_(echo) {
    g_capture = this;
}
LogCapture::~LogCapture() {
    g_capture = previous_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& line : lines_)
        out.push_back(line.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    // Levels are ignored: the same text logged as a warning and as an error counts 2.
    for (const auto& line : lines_)
        n += line.text == text ? 1 : 0;
    return n;
}

} // namespace nw
