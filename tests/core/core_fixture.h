#pragma once
// Shared set-up of the game-core tests: an engine on the core test content, stored settings in a
// temporary folder, a capture of the debug log, and builders for the pieces a gameplay scene has.
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/stored_settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace AS::testing {

class CoreTest : public ::testing::Test {
protected:
    // Runs frames until `done` holds; false after `limit` frames.
    template <class Pred> bool RunUntil(Pred done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            engine.Frame(dt);
        }
        return done();
    }
    GameManager& MakeGameManager(const std::string& name = "GameManager") {
        return nw::CreateObject(name).Add<GameManager>();
    }

    const float dt = 1.0f / 60.0f;
    nw::TempFolder data;
    nw::StoredSettingsSession settings{data.path()};
    nw::Engine engine{{NESTWELL_TEST_DATA "/core/content", 1}};
    nw::LogCapture log;
};

} // namespace AS::testing
