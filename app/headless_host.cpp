/*
 * Runs the engine for a fixed number of equal steps and sums the run up at the end. In each step
 * the engine goes first, the tapper second and the reporter last, so what a tap logs is printed
 * with the frame it belongs to.
 */
#include "app/headless_host.h"

#include "app/flow_reporter.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/scenes.h"
#include "platform/stored_settings.h"

#include <cmath>
#include <ostream>

namespace nw {

int RunHeadless(const HostOptions& options, std::ostream& out, std::ostream& err) {
    // Has to come before the settings session, which opens on the folder DataFolder() returns.
    if (!options.dataFolder.empty())
        SetDataFolder(options.dataFolder);
    StoredSettingsSession settings(DataFolder());
    EngineOptions engineOptions;
    if (!options.contentFolder.empty())
        engineOptions.contentFolder = options.contentFolder;
    engineOptions.seed = options.seed;
    Engine engine(engineOptions);
    FlowReporter reporter(out);
    AutoTapper tapper(options.taps);
    if (!Scenes::LoadNow(options.scene)) {
        // Prints the captured error first, because the message below points to it.
        reporter.AfterFrame();
        err << "nestwell: the scene '" << options.scene << "' could not be loaded (see the error above)\n";
        return 1;
    }
    const auto dt = static_cast<float>(options.frameSeconds);
    // The defaults give 10 / (1/60) = 600 frames; rounding keeps a quotient just under 600 from
    // becoming 599.
    const int frames = options.frames >= 0
                           ? options.frames
                           : static_cast<int>(std::llround(options.seconds / options.frameSeconds));
    for (int i = 0; i < frames; ++i) {
        engine.Frame(dt);
        tapper.AfterFrame();
        reporter.AfterFrame();
    }
    out << "nestwell: " << frames << " frames, " << engine.Time().gameTime << " s of game time, scene '"
        << Scenes::ActiveName() << "'\n";
    return 0;
}

} // namespace nw
