// Feeds arbitrary bytes to the preference store as the file it finds at start-up. Besides crashes,
// it checks that a file the store accepts survives a save: the text written for it, read back and
// written again, comes out the same, so no entry is lost or changed on the way.
#include "engine/core/log.h"
#include "engine/services/preference_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "skyline-fuzz-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit([] { std::filesystem::remove_all(Scratch()); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The warnings of refused files would drown the fuzzer's own output.
    static const engine::ScopedQuietLog quiet;

    const std::filesystem::path file = Scratch() / "prefs.json";
    for (const auto& entry : std::filesystem::directory_iterator(Scratch())) {
        std::filesystem::remove_all(entry.path());
    }
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::PreferenceStore first(file);
    if (!std::filesystem::exists(file)) {
        return 0; // refused and set aside
    }
    if (!first.Save()) {
        std::abort();
    }
    const std::string written = ReadAll(file);
    engine::PreferenceStore second(file);
    if (!std::filesystem::exists(file) || second.Count() != first.Count() || !second.Save() ||
        ReadAll(file) != written) {
        std::abort();
    }
    return 0;
}
