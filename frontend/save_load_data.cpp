/*
 * Moves one GameData record between memory and disk. Saving encodes the record and hands the bytes
 * to the atomic writer; loading checks that the file exists, reads it whole and decodes it.
 */
#include "frontend/save_load_data.h"

#include "frontend/game_data_format.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/log.h"

#include <string>

std::filesystem::path SaveLoadData::FilePath() {
    return nw::DataFolder() / FileName;
}

bool SaveLoadData::SaveData(const GameData& data, const std::filesystem::path& file) {
    std::string error;
    if (nw::WriteFileAtomic(file, EncodeGameData(data), &error))
        return true;
    nw::Debug::LogError("Save file not written: " + error);
    return false;
}

std::optional<GameData> SaveLoadData::LoadData(const std::filesystem::path& file) {
    if (!FileCheck(file)) {
        nw::Debug::LogError("No File Found");
        return std::nullopt;
    }
    // One error text serves both steps: a failed read skips decoding, so the check below reports
    // whichever step failed.
    std::string error;
    auto bytes = nw::ReadWholeFile(file, &error);
    std::optional<GameData> data;
    if (bytes)
        data = DecodeGameData(*bytes, &error);
    if (!data)
        nw::Debug::LogError("Save file " + file.string() + " not read: " + error);
    return data;
}

bool SaveLoadData::FileCheck(const std::filesystem::path& file) {
    // With an error_code, a failed query returns false instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}
