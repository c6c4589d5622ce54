#pragma once
// Stored settings: integer values by key that outlive the app, kept in `settings.db` (SQLite) in the
// data folder.
//
// Reads and writes go to memory at once. The frame loop calls Flush() once per frame and on shutdown;
// it writes whatever changed since the last flush in one transaction, and touches the database not at
// all when nothing changed (setting a key to the value it already has is no change). A crash therefore
// loses at most the changes of the frame it happened in. The database runs in WAL mode with normal
// syncing: a killed process loses nothing that was flushed, a power cut may lose the last few flushes
// but never leaves a torn file.
//
// Which store is in use: the one a live StoredSettingsSession opened; with none, the first call opens
// `settings.db` in DataFolder() by itself and keeps it until a session replaces it or the program
// exits (flushing then). So the game persists its settings even if nobody opens a session; tests open
// a session on a temporary folder so they never touch the real data folder.
//
// A database that cannot be read (garbage, truncated, not a database) is reported on the error log,
// renamed aside with a `.corrupt` suffix and replaced by a fresh, empty one. If even that fails the
// store keeps working in memory and reports that nothing will be saved.
//
// Main thread only, like everything else in the game.
#include <filesystem>
#include <string_view>

namespace nw {

namespace StoredSettings {
// The stored value, or `defaultValue` when the key was never set (or was deleted).
int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Writes the changes since the last flush in one transaction; does nothing when there are none.
void Flush();
} // namespace StoredSettings

// Opens the store in `folder` (loading every value into memory) and closes it, flushing, when it ends.
// Opening flushes and closes whatever store was open before. Sessions do not nest.
class StoredSettingsSession {
public:
    explicit StoredSettingsSession(const std::filesystem::path& folder);
    ~StoredSettingsSession();
    StoredSettingsSession(const StoredSettingsSession&) = delete;
    StoredSettingsSession& operator=(const StoredSettingsSession&) = delete;
};

} // namespace nw
