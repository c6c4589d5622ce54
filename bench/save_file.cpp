// Save and load of the default record: the codec alone, and the whole operation with the file
// (SaveData writes a temporary file, flushes it to disk and renames it over the save).
#include "frontend/game_data_format.h"
#include "frontend/save_load_data.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A folder of its own for the benchmark's save file, removed at the end.
struct BenchFolder {
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nestwell-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

void EncodeDefaultRecord(benchmark::State& state) {
    GameData data;
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeGameData(data));
}
BENCHMARK(EncodeDefaultRecord);

void DecodeDefaultRecord(benchmark::State& state) {
    std::string bytes = EncodeGameData(GameData());
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeGameData(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodeDefaultRecord);

void SaveDataDefaultRecord(benchmark::State& state) {
    BenchFolder folder;
    GameData data;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveLoadData::SaveData(data, folder.path / "Pebblet.Data"));
}
BENCHMARK(SaveDataDefaultRecord)->Unit(benchmark::kMicrosecond);

void LoadDataDefaultRecord(benchmark::State& state) {
    BenchFolder folder;
    auto file = folder.path / "Pebblet.Data";
    SaveLoadData::SaveData(GameData(), file);
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveLoadData::LoadData(file));
}
BENCHMARK(LoadDataDefaultRecord)->Unit(benchmark::kMicrosecond);

} // namespace
