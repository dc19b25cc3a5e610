// Preference store save and load at the size of a long play history (500 entries: every stage's
// stored city plus the settings).
#include "engine/services/preference_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// /dev/shm is memory-backed, so fsync costs nothing there and the figure is the store's own work;
// the disk variant shows what the player's device adds.
std::filesystem::path ScratchFile(const char* base) {
    std::string pattern = std::string(base) + "/skyline-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return std::filesystem::path(pattern) / "prefs.json";
}

void Fill(engine::PreferenceStore& store) {
    for (int i = 0; i < 500; ++i) {
        std::string key = std::to_string(i);
        if (i % 10 == 0) {
            store.SetFloat("f" + key, static_cast<float>(i) * 0.1f);
        } else if (i % 10 == 1) {
            store.SetInt("i" + key, i * 7);
        } else {
            std::string city;
            for (int cell = 0; cell < 25; ++cell) {
                city += (cell ? "|" : "") + std::string("Prefabs/Building/Theme1/") +
                        std::to_string(cell % 5 + 1) + "/" + std::to_string(cell % 3);
            }
            store.SetString(key, city);
        }
    }
}

void SaveStore(benchmark::State& state, const char* base) {
    std::filesystem::path file = ScratchFile(base);
    if (file.empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    engine::PreferenceStore store(file);
    Fill(store);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Save());
    }
    state.SetLabel(std::to_string(std::filesystem::file_size(file)) + " bytes");
    std::filesystem::remove_all(file.parent_path());
}

void BM_PreferenceSave500_Memory(benchmark::State& state) { SaveStore(state, "/dev/shm"); }
void BM_PreferenceSave500_Disk(benchmark::State& state) { SaveStore(state, "/tmp"); }

void BM_PreferenceLoad500(benchmark::State& state) {
    std::filesystem::path file = ScratchFile("/dev/shm");
    {
        engine::PreferenceStore store(file);
        Fill(store);
        store.Save();
    }
    for (auto _ : state) {
        engine::PreferenceStore store(file);
        benchmark::DoNotOptimize(store.Count());
    }
    std::filesystem::remove_all(file.parent_path());
}

} // namespace

BENCHMARK(BM_PreferenceSave500_Memory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreferenceSave500_Disk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreferenceLoad500)->Unit(benchmark::kMicrosecond);
