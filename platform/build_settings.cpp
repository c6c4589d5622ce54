/*
 * Looks up one text setting, reading and parsing the JSON file afresh on each call; nothing is
 * cached.
 */
#include "platform/build_settings.h"

#include "platform/engine.h"
#include "platform/log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace nw::BuildSettings {

std::string String(std::string_view key, std::string_view fallback) {
    const auto path = Engine::Current().ContentFolder() / "build_settings.json";
    std::ifstream in(path);
    // Without exceptions, a file that did not open or holds malformed JSON gives a discarded
    // value, which the next check catches.
    const auto settings = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (settings.is_discarded() || !settings.is_object()) {
        Debug::LogError("Build settings missing or unreadable: " + path.string());
        return std::string(fallback);
    }
    const auto it = settings.find(key);
    // A value that is not a string counts as missing; an empty string is returned as it is.
    if (it == settings.end() || !it->is_string()) {
        Debug::LogError("Build setting missing: " + std::string(key));
        return std::string(fallback);
    }
    return it->get<std::string>();
}

} // namespace nw::BuildSettings
