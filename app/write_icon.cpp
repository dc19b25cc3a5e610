// skyline-icon: writes the desktop icon the game's content paints, for the install and the package.
//   skyline-icon OUT.png [SIZE]
#include "content/icon/app_icon.h"
#include "engine/backend/window/png_file.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: skyline-icon OUT.png [SIZE]\n");
        return 2;
    }
    int size = 256;
    if (argc == 3) {
        try {
            size = std::stoi(argv[2]);
        } catch (const std::exception&) {
            size = 0;
        }
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "skyline-icon: SIZE must be 16 to 1024 pixels, got '%s'\n", argv[2]);
            return 2;
        }
    }
    if (!engine::window::WritePng(argv[1], size, size, skyline::content::PaintAppIcon(size), true)) {
        return 1; // the writer has said why
    }
    return 0;
}
