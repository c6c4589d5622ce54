#pragma once
// File helpers used for every file the game writes or reads whole.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nw {

// Replaces `path` atomically: writes a temporary file beside it, flushes it to disk and renames it
// over the original, so a crash or a full disk leaves either the old or the new file, never a torn one.
// Returns false and fills `error` (when given) on failure; the original is then untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// Reads a whole file; none when it does not exist or cannot be read (the reason goes to `error`).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr);

} // namespace nw
