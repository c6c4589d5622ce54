#pragma once
// How a GameData record maps onto an MS-NRBF object graph, both ways. Reading builds only the
// eight known classes, each with exactly its known members and member types; anything else in
// the file (another class, a missing or extra member, a shared or cyclic object) is refused.
#include "frontend/game_data.h"

#include <optional>
#include <string>
#include <string_view>

// The library record's name: the format wants one; readers do not interpret it.
inline constexpr std::string_view kGameDataLibrary =
    "Nestwell, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string EncodeGameData(const GameData& data);
// None when the bytes are not a readable GameData graph; `error` then says what and where.
std::optional<GameData> DecodeGameData(std::string_view bytes, std::string* error = nullptr);
