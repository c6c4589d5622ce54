#pragma once
// Debug log: plain lines for developers, written to stderr. Tests install a LogCapture
// to assert on the exact texts the game writes.
#include <string>
#include <string_view>
#include <vector>

namespace nw {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
} // namespace Debug

// While alive, every line is recorded here (and still echoed to stderr unless muted).
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    std::vector<std::string> Texts() const;
    // True when some line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    // Number of lines exactly equal to `text`.
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    friend void WriteLogLine(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
    LogCapture* previous_ = nullptr;
    bool echo_ = false;
};

void WriteLogLine(LogLevel level, std::string_view text);

} // namespace nw
