// Cost of the per-frame flush of stored settings: a frame that changed one key, and frames that
// changed nothing (with and without game code re-setting a key to the value it already has).
#include "platform/stored_settings.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A fresh folder holding a store with as many keys as the game uses, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nestwell-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder_ = pattern;
        session_ = std::make_unique<nw::StoredSettingsSession>(folder_);
        for (int i = 0; i < 30; ++i)
            nw::StoredSettings::SetInt("key" + std::to_string(i), i);
        nw::StoredSettings::Flush();
    }
    ~BenchStore() {
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<nw::StoredSettingsSession> session_;
};

void BM_SetIntAndFlushOneChangedKey(benchmark::State& state) {
    BenchStore store;
    int coins = 0;
    for (auto _ : state) {
        nw::StoredSettings::SetInt("Coins", ++coins);
        nw::StoredSettings::Flush();
    }
}
BENCHMARK(BM_SetIntAndFlushOneChangedKey);

void BM_FlushWithNothingChanged(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state)
        nw::StoredSettings::Flush();
}
BENCHMARK(BM_FlushWithNothingChanged);

void BM_SetSameValueAndFlush(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) {
        nw::StoredSettings::SetInt("Hbanner", 1);
        nw::StoredSettings::Flush();
    }
}
BENCHMARK(BM_SetSameValueAndFlush);

} // namespace
