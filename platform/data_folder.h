#pragma once
// The app's persistent data folder, where the save file and the stored settings live.
#include <filesystem>

namespace nw {

// The folder in use: the one set by SetDataFolder, else $NESTWELL_DATA_DIR, else
// $XDG_DATA_HOME/nestwell, else ~/.local/share/nestwell. Created on first use.
const std::filesystem::path& DataFolder();

// Chooses the folder explicitly (the --data-dir option, tests). An empty path returns to the default.
void SetDataFolder(const std::filesystem::path& folder);

} // namespace nw
