/*
 * Turns the program's arguments into HostOptions and starts the headless run with them, or hands
 * over to the save command when the first word is "save". Options are read from left to right, so
 * a later value replaces an earlier one, except for --tap, which adds to a list. --help and
 * --version end the reading at once with status 0. A bad option or value ends it with status 2,
 * before the engine or any file is touched.
 */
#include "app/command_line.h"

#include "app/headless_host.h"
#include "app/save_command.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace nw {
namespace {

constexpr std::string_view kUsage = R"(usage: nestwell [options]
       nestwell save <command> ...   (see nestwell save --help)

Runs the game. Until the game window exists, the game runs headless: the frame loop at a fixed
step, printing what the game logs.

options:
  --headless          run without a window (the default for now)
  --scene NAME        the scene to start in (default: Demo)
  --frames N          run N frames, then stop
  --seconds S         run S seconds of real time, then stop (default: 10)
  --dt STEP           seconds per frame, a number or a fraction such as 1/60 (default: 1/60)
  --seed K            seed of the shared random generator (default: 0)
  --data-dir DIR      where the save file and the settings live (also NESTWELL_DATA_DIR)
  --content DIR       where the scenes and templates are (default: the project's content)
  --tap PATH[@S]      tap the button at PATH (\"HUD/MissionComplete/Next\") once it has been
                      shown for S real seconds (default 1); may be given more than once
  --help              show this text
  --version           show the version
)";

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    auto slash = text.find('/');
    if (slash != std::string_view::npos) {
        auto num = ParseNumber(text.substr(0, slash));
        auto den = ParseNumber(text.substr(slash + 1));
        if (!num || !den || *den == 0)
            return std::nullopt;
        return *num / *den;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up; without the check on end, "10s" would pass as 10.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Returns the status for bad usage, so a caller can report and leave in one statement.
int Fail(std::ostream& err, const std::string& message) {
    err << "nestwell: " << message << "\n"
        << "Try 'nestwell --help'.\n";
    return 2;
}

} // namespace

int RunCommandLine(int argc, char** argv) {
    return RunCommandLine(argc, argv, std::cout, std::cerr);
}

int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
    // Only the first argument is compared. Moving argv on by one makes "save" the argv[0] that
    // RunSaveCommand expects.
    if (argc > 1 && std::string_view(argv[1]) == "save") {
        return RunSaveCommand(argc - 1, argv + 1, out, err);
    }
    HostOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. Whatever comes next is taken, dashes or not: "--scene --help" asks for a scene
        // called "--help".
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (i + 1 >= argc)
                return std::nullopt;
            (void)name;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return 0;
        }
        if (arg == "--version") {
            out << "nestwell " << NESTWELL_VERSION << "\n";
            return 0;
        }
        if (arg == "--headless")
            continue;
        std::optional<std::string_view> v;
        if (arg == "--scene" || arg == "--frames" || arg == "--seconds" || arg == "--dt" || arg == "--seed" ||
            arg == "--data-dir" || arg == "--content" || arg == "--tap") {
            v = value(arg);
            if (!v)
                return Fail(err, std::string(arg) + " needs a value");
        } else {
            return Fail(err, "unknown option '" + std::string(arg) + "'");
        }
        if (arg == "--scene") {
            options.scene = std::string(*v);
        } else if (arg == "--data-dir") {
            options.dataFolder = std::string(*v);
        } else if (arg == "--tap") {
            TapRule rule;
            if (!ParseTapRule(std::string(*v), rule))
                return Fail(err, "--tap needs PATH or PATH@SECONDS, not '" + std::string(*v) + "'");
            options.taps.push_back(rule);
        } else if (arg == "--content") {
            options.contentFolder = std::string(*v);
        } else {
            // --frames, --seconds, --dt and --seed share this parser, so each accepts a fraction;
            // "--frames 5/2" is cut to 2 by the cast.
            auto number = ParseNumber(*v);
            if (!number || *number < 0)
                return Fail(err,
                            std::string(arg) + " needs a non-negative number, not '" + std::string(*v) + "'");
            if (arg == "--frames")
                options.frames = static_cast<int>(*number);
            else if (arg == "--seconds")
                options.seconds = *number;
            else if (arg == "--dt") {
                // RunHeadless divides the seconds by this step to get its frame count, so zero
                // must be stopped here.
                if (*number == 0)
                    return Fail(err, "--dt must be more than 0");
                options.frameSeconds = *number;
            } else
                options.seed = static_cast<std::uint64_t>(*number);
        }
    }
    return RunHeadless(options, out, err);
}

} // namespace nw
