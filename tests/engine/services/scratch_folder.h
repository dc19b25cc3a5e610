// A fresh folder per test, removed afterwards, so tests never touch the player's real files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::testing_support {

class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X's in this very string, so after the call the pattern is the
        // real path.
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "skyline-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a scratch folder from " << pattern;
        }
        _path = pattern;
    }
    ~ScratchFolder() {
        // With an error code, a failed removal is ignored instead of thrown out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    // Two copies would both delete the same folder.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const {
        return _path / name;
    }

private:
    std::filesystem::path _path;
};

// Creates missing parent folders and replaces earlier content. The stream is a temporary, so the
// file is flushed and closed before the function returns.
inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace engine::testing_support
