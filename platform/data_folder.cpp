/*
 * Picks and remembers the folder for persistent data. The choice lives in one process-wide
 * variable, filled on first use or set explicitly.
 */
#include "platform/data_folder.h"

#include <cstdlib>
#include <optional>

namespace nw {
namespace {
std::optional<std::filesystem::path> g_folder;

std::filesystem::path DefaultFolder() {
    // A variable set to an empty string counts as unset, and the next choice is tried.
    if (const char* dir = std::getenv("NESTWELL_DATA_DIR"); dir && *dir)
        return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "nestwell";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "nestwell";
    return std::filesystem::current_path() / "nestwell-data";
}
} // namespace

const std::filesystem::path& DataFolder() {
    if (!g_folder) {
        g_folder = DefaultFolder();
        std::error_code ec;
        // With the error code overload a failed creation does not throw, and the path is returned
        // regardless.
        std::filesystem::create_directories(*g_folder, ec);
    }
    return *g_folder;
}

void SetDataFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        // The next DataFolder call reads the environment again.
        g_folder.reset();
        return;
    }
    g_folder = folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
}

} // namespace nw
