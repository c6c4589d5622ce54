#pragma once
// Build settings: addresses and identifiers that differ between builds of the game (store page,
// package id, ...), read from content/build_settings.json of the running engine's content folder.
//   { "storePageUrl": "https://...", "packageId": "..." }
#include <string>
#include <string_view>

namespace nw::BuildSettings {

// The setting's text, or `fallback` (with an error line) when the file or the key is missing.
std::string String(std::string_view key, std::string_view fallback = {});

} // namespace nw::BuildSettings
