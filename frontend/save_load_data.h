#pragma once
// The save file: one GameData record in MS-NRBF at "<data folder>/Pebblet.Data".
#include "frontend/game_data.h"

#include <filesystem>
#include <optional>
#include <string_view>

class SaveLoadData {
public:
    static constexpr std::string_view FileName = "Pebblet.Data";
    static std::filesystem::path FilePath();

    // Replaces the file atomically, so a crash or a full disk mid-save keeps the previous save.
    // False (with an error line in the log) when it could not be written.
    static bool SaveData(const GameData& data, const std::filesystem::path& file = FilePath());
    // None, with an error line in the log, when the file is missing ("No File Found") or is not
    // a readable GameData record.
    static std::optional<GameData> LoadData(const std::filesystem::path& file = FilePath());
    static bool FileCheck(const std::filesystem::path& file = FilePath());
};
