/*
 * Shows, checks, creates and edits save files from the command line. RunSaveCommand reads all its
 * arguments before it opens a file, so bad usage ends with status 2 and leaves the file alone.
 * After that, show and check decode the file, new writes a default record, and set works through
 * the game's own manager. The game's code reports trouble by logging, so new and set capture the
 * log and turn it into a message and status 1.
 */
#include "app/save_command.h"

#include "frontend/data_manager_core.h"
#include "frontend/game_data_format.h"
#include "frontend/save_load_data.h"
#include "platform/files.h"
#include "platform/log.h"

#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace nw {
namespace {

constexpr std::string_view kUsage = R"(usage: nestwell save show FILE
       nestwell save check FILE
       nestwell save new FILE [--force]
       nestwell save set FILE [--coins N] [--unlock-all-levels] [--unlock-all-weapons]

Looks into a save file (Pebblet.Data in the data folder) without starting the game.

  show    print the record as JSON, members in file order
  check   read the file; no output when it is a readable save
  new     write the default record; an existing file is kept unless --force
  set     change the record in place: --coins sets the coins to N, --unlock-all-levels unlocks
          every level of every episode, --unlock-all-weapons every weapon

Exit status: 0 done, 1 the file was refused or not written, 2 bad usage.
)";

using Json = nlohmann::ordered_json;

// ordered_json keeps members in the order they are added, where the plain json type would sort
// them by name; moving a member here changes the printed order. The nested lists are built first,
// because the record at the end takes them in whole.
Json ToJson(const GameData& d) {
    Json weapons = Json::array();
    for (const WeaponCategoriesData& category : d.m_WeaponData.m_Weapons) {
        Json list = Json::array();
        for (const WeaponSelectionData& w : category.Weapon)
            list.push_back({{"Name", w.Name}, {"unlock", w.unlock}});
        weapons.push_back({{"Weapon", list}});
    }
    Json episodes = Json::array();
    for (const EpisodeData& e : d.m_EpisodeData) {
        Json levels = Json::array();
        for (const LevelData& l : e.m_LevelData)
            levels.push_back({{"LevelSceneName", l.LevelSceneName}, {"Unlock", l.Unlock}});
        episodes.push_back(
            {{"EpisodeTotalLevel", e.EpisodeTotalLevel}, {"Unlock", e.Unlock}, {"m_LevelData", levels}});
    }
    const WeaponData& w = d.m_WeaponData;
    return {{"m_PlayerData", {{"PlayerCoins", d.m_PlayerData.PlayerCoins}}},
            {"m_CharacterData", {{"CurrentCharacter", d.m_CharacterData.CurrentCharacter}}},
            {"m_WeaponData",
             {{"CurrentLightWeapon", w.CurrentLightWeapon},
              {"CurrentHeavyWeapon", w.CurrentHeavyWeapon},
              {"CurrentRangedWeapon", w.CurrentRangedWeapon},
              {"m_Weapons", weapons}}},
            {"CurrentEpisode", d.CurrentEpisode},
            {"CurrentLevel", d.CurrentLevel},
            {"m_EpisodeData", episodes}};
}

int Usage(std::ostream& err, const std::string& message) {
    err << "nestwell save: " << message << "\nTry 'nestwell save --help'.\n";
    return 2;
}

int Refused(std::ostream& err, const std::filesystem::path& file, const std::string& message) {
    err << "nestwell save: " << file.string() << ": " << message << "\n";
    return 1;
}

// One error text serves both steps, since decoding is tried only when the reading worked. On
// failure the message has already been printed, so a caller has only to return 1.
std::optional<GameData> Read(const std::filesystem::path& file, std::ostream& err) {
    std::string error;
    auto bytes = ReadWholeFile(file, &error);
    std::optional<GameData> data;
    if (bytes)
        data = DecodeGameData(*bytes, &error);
    if (!data)
        Refused(err, file, error);
    return data;
}

// The changes asked of set. coins is optional so that "--coins 0" can be told apart from no
// --coins at all.
struct Changes {
    std::optional<int> coins;
    bool unlockAllLevels = false;
    bool unlockAllWeapons = false;
};

int Set(const std::filesystem::path& file, const Changes& changes, std::ostream& err) {
    // The decoded record is dropped; this call only refuses an unreadable file before the manager
    // loads it for itself.
    if (!Read(file, err))
        return 1;
    // The game's own operations, which log instead of failing: their error lines are the result.
    LogCapture log;
    DataManagerCore manager(file);
    // The log capture has to exist before this call, so that errors logged while loading count as
    // well.
    manager.Load();
    if (changes.coins) {
        // SetCoins adds to the total; from zero it lands on the asked value.
        manager.Data.m_PlayerData.PlayerCoins = 0;
        // Without the reset, a save holding 200 coins and asked for 500 would end up with 700.
        manager.SetCoins(*changes.coins);
    }
    if (changes.unlockAllLevels)
        for (size_t episode = 0; episode < manager.Data.m_EpisodeData.size(); ++episode)
            manager.UnlockAllLevels(static_cast<int>(episode));
    if (changes.unlockAllWeapons)
        manager.UnlockAllWeapons();
    // The first error line decides the outcome and is the only one shown; warnings do not make the
    // command fail.
    for (const LogLine& line : log.Lines())
        if (line.level == LogLevel::Error)
            return Refused(err, file, line.text);
    return 0;
}

} // namespace

int RunSaveCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
    // Leaves out argv[0], so argc must be at least 1. RunCommandLine keeps to this by calling only
    // when argv[1] exists.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty())
        return Usage(err, "a command is needed: show, check, new or set");
    if (args[0] == "--help" || args[0] == "-h") {
        out << kUsage;
        return 0;
    }
    std::string_view command = args[0];
    if (command != "show" && command != "check" && command != "new" && command != "set")
        return Usage(err, "unknown command '" + std::string(command) + "'");

    std::optional<std::filesystem::path> file;
    bool force = false;
    Changes changes;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Each option is matched together with its command, so "show FILE --force" falls through
        // to the "unexpected" message.
        if (command == "new" && arg == "--force") {
            force = true;
        } else if (command == "set" && arg == "--coins") {
            int coins = 0;
            // A missing value becomes an empty text, which the check below refuses; i is moved on
            // only when there is a next argument.
            std::string_view text = i + 1 < args.size() ? args[++i] : std::string_view();
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), coins);
            // "12x" stops at the x and a number too large for int sets ec, so both are refused
            // instead of being cut short.
            if (text.empty() || ec != std::errc() || end != text.data() + text.size())
                return Usage(err, "--coins needs a whole number, not '" + std::string(text) + "'");
            changes.coins = coins;
        } else if (command == "set" && arg == "--unlock-all-levels") {
            changes.unlockAllLevels = true;
        } else if (command == "set" && arg == "--unlock-all-weapons") {
            changes.unlockAllWeapons = true;
        } else if (arg.starts_with("--") || file) {
            // Reached by unknown options, options of another command and a second file name.
            return Usage(err, "unexpected '" + std::string(arg) + "' for " + std::string(command));
        } else {
            file = std::filesystem::path(std::string(arg));
        }
    }
    if (!file)
        return Usage(err, std::string(command) + " needs a FILE");

    // check takes the same path as show but prints no record, so its result is the exit status,
    // plus a message when the file is refused.
    if (command == "show" || command == "check") {
        auto data = Read(*file, err);
        if (!data)
            return 1;
        if (command == "show")
            out << ToJson(*data).dump(2) << "\n";
        return 0;
    }
    if (command == "new") {
        std::error_code ec;
        // With an error code passed in, exists returns false instead of throwing when the path
        // cannot be examined; the write below is then tried.
        if (!force && std::filesystem::exists(*file, ec))
            return Refused(err, *file, "exists already; --force replaces it");
        LogCapture log;
        // The last captured line serves as the reason, with a fixed text for a failure that logged
        // nothing.
        if (!SaveLoadData::SaveData(GameData(), *file))
            return Refused(err, *file, log.Lines().empty() ? "not written" : log.Lines().back().text);
        return 0;
    }
    // A set with nothing to change counts as bad usage, and the file is not opened.
    if (!changes.coins && !changes.unlockAllLevels && !changes.unlockAllWeapons)
        return Usage(err, "set needs --coins N, --unlock-all-levels or --unlock-all-weapons");
    return Set(*file, changes, err);
}

} // namespace nw
