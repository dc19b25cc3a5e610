// skyline-stages: checks, solves, grades and generates stages of the stage table.
#include "tools/stages/commands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return stages::RunStageTool(args, std::cout, std::cerr);
}
