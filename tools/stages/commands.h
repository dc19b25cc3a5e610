// The stage tool's commands, callable in-process: check, solve, grade and generate.
//
//   check FILE [--max-size N] [--nodes K] [--budget SECONDS] [--json]
//                                        every problem of a stage table; exit 1 when there is one
//   solve FILE [--stage I] [--nodes K] [--budget SECONDS] [--json]
//                                        each stage's solution, or why there is none or more
//   grade FILE [--stage I] [--nodes K] [--budget SECONDS] [--json]
//                                        the hardest deduction each stage needs, and its clues
//   generate --size N --count K --difficulty D --seed S
//            [--first-id I] [--theme T] [--sky HEX] [--budget SECONDS] [--json]
//                                        new uniquely solvable stages as table records
//
// --nodes bounds the solver's search per stage; --budget the seconds of a whole check, solve or
// grade (which then says how far it got and exits 1), and the seconds per generated stage.
//
// Exit status: 0 clean, 1 when the table or the request has problems, 2 on usage or I/O errors.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace stages {

// args excludes the program name. Results go to out; usage and I/O errors to err.
int RunStageTool(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace stages
