// Every test executable runs with its own temporary data folder, so no test reads or writes the
// player's real settings or save file, whatever it forgets to set up.
#include "platform/data_folder.h"
#include "platform/stored_settings.h"
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace nw {
namespace {

class IsolatedDataFolder : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>();
        ::setenv("NESTWELL_DATA_DIR", folder_->path().c_str(), 1);
        SetDataFolder(folder_->path());
    }
    void TearDown() override {
        StoredSettings::Flush();
        SetDataFolder({});
        folder_.reset();
    }

private:
    std::unique_ptr<TempFolder> folder_;
};

[[maybe_unused]] const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new IsolatedDataFolder);

} // namespace
} // namespace nw
