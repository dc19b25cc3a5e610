/*
 * Turns command-line options and a table file into checked values for the commands, and holds the
 * wording they share. Readers that can fail write one line to err and return an empty optional,
 * which the commands turn into the usage exit status. SelectStages builds on ReadTextFile and
 * ReadTable, then drops whatever does not belong to the wanted stage. A RunBudget starts its clock
 * when it is constructed, so the point at which a command calls ReadRunBudget decides what counts
 * against the time.
 */
#include "tools/stages/command_support.h"

#include "puzzle/solver.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace stages {

// The file type is checked before opening, since opening a pipe could block waiting for a writer.
// status follows symbolic links, so a link to a regular file is accepted. An empty file yields an
// empty string, not a failure.
std::optional<std::string> ReadTextFile(const std::string& path, std::ostream& err) {
    std::error_code fault;
    const auto status = std::filesystem::status(path, fault);
    if (fault) {
        err << "skyline-stages: cannot open " << path << ": " << fault.message() << "\n";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        err << "skyline-stages: cannot read " << path << ": not a regular file\n";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err << "skyline-stages: cannot open " << path << "\n";
        return std::nullopt;
    }
    // In pieces with the limit in hand, since the file may grow while it is read.
    std::string text;
    std::array<char, 1 << 16> piece{};
    // The last piece is usually short, which makes read fail although bytes arrived; gcount keeps
    // them. A file of 70,000 bytes gives 65,536, then a failed read with 4,464, then a read with 0
    // that ends the loop.
    while (file.read(piece.data(), piece.size()) || file.gcount() > 0) {
        text.append(piece.data(), static_cast<std::size_t>(file.gcount()));
        // Tested after each append, so the text never exceeds the limit by more than one 64 KiB
        // piece. A file of exactly kMaxTableBytes passes.
        if (text.size() > kMaxTableBytes) {
            err << "skyline-stages: cannot read " << path << ": larger than " << (kMaxTableBytes >> 20)
                << " MiB, too large for a stage table\n";
            return std::nullopt;
        }
    }
    // The end of the file has set eofbit and failbit by now, so testing the stream itself would
    // refuse every file. Only badbit marks a real read error.
    if (file.bad()) {
        err << "skyline-stages: cannot read " << path << "\n";
        return std::nullopt;
    }
    return text;
}

void PrintJsonReport(std::ostream& out, const nlohmann::ordered_json& report) {
    out << report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

std::optional<double> ReadSeconds(const std::string& text) {
    double seconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, seconds);
    // stop must reach the end, so "5s" is refused. The test is !(seconds > 0) and not seconds <= 0
    // because from_chars accepts "nan", for which both comparisons are false; "inf" falls to the
    // upper limit.
    if (fault != std::errc{} || stop != end || !(seconds > 0) || seconds > 86'400) {
        return std::nullopt;
    }
    return seconds;
}

// Does not check seconds itself: the conversion to clock ticks relies on the range that
// ReadSeconds enforces. The steady clock keeps the deadline unaffected by changes to the system
// time.
RunBudget::RunBudget(double seconds)
    : _seconds(seconds), _deadline(std::chrono::steady_clock::now() +
                                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<double>(seconds))) {}

// A stream prints the seconds in short form, "300" or "0.5", where std::to_string would give
// "300.000000".
std::string RunBudget::Shortfall(const std::string& command, int done, int total) const {
    std::ostringstream line;
    line << "skyline-stages " << command << ": the budget of " << _seconds << " s ran out after " << done
         << " of " << total << " stages; the other " << total - done
         << " were not looked at (a larger --budget goes further)";
    return line.str();
}

std::optional<RunBudget> ReadRunBudget(const Arguments& arguments, const std::string& command,
                                       std::ostream& err) {
    const auto text = arguments.Value("budget");
    if (!text) {
        return RunBudget(kDefaultRunSeconds);
    }
    const auto seconds = ReadSeconds(*text);
    if (!seconds) {
        err << "skyline-stages " << command << ": --budget wants seconds above 0 and at most 86400, got \""
            << *text << "\"\n";
        return std::nullopt;
    }
    return RunBudget(*seconds);
}

std::string StageTitle(int index, std::optional<int> id) {
    if (index < 0) {
        return "table";
    }
    std::string title = "stage " + std::to_string(index);
    if (id) {
        title += " (id " + std::to_string(*id) + ")";
    }
    return title;
}

// error is looked at before the default is applied; otherwise a refused --nodes could pass for an
// absent one and the command would run with kDefaultNodeBudget.
std::optional<std::int64_t> NodeBudget(const Arguments& arguments, const std::string& command,
                                       std::ostream& err) {
    std::string error;
    const auto nodes = arguments.Integer("nodes", 1, 1'000'000'000'000, error);
    if (!error.empty()) {
        err << "skyline-stages " << command << ": " << error << "\n";
        return std::nullopt;
    }
    return nodes.value_or(kDefaultNodeBudget);
}

std::optional<StageSelection> SelectStages(const Arguments& arguments, const std::string& command,
                                           std::ostream& err) {
    if (arguments.Positional().size() != 1) {
        err << "skyline-stages " << command << ": give one stage table file\n";
        return std::nullopt;
    }
    StageSelection selection;
    selection.path = arguments.Positional().front();
    const auto text = ReadTextFile(selection.path, err);
    if (!text) {
        return std::nullopt;
    }
    selection.table = ReadTable(*text);
    std::string error;
    // The upper limit keeps the value within int for the cast below.
    const auto wanted = arguments.Integer("stage", 0, 1'000'000'000, error);
    if (!error.empty()) {
        err << "skyline-stages " << command << ": " << error << "\n";
        return std::nullopt;
    }
    if (wanted) {
        const int index = static_cast<int>(*wanted);
        // The index counts elements of the table, so it is compared with elementCount and not with
        // the number of entries in stages. With 10 elements, 9 is the last one accepted.
        if (index >= selection.table.elementCount) {
            err << "skyline-stages " << command << ": no stage " << index << ", the table has "
                << selection.table.elementCount << "\n";
            return std::nullopt;
        }
        auto& stages = selection.table.stages;
        // Entries are matched by the index they carry, not by their place in the vector. Refusals
        // are narrowed the same way, so those of other stages, or of the table as a whole, no
        // longer reach the command. elementCount keeps the full count, and stages may end up empty
        // if the wanted element was refused.
        std::erase_if(stages, [index](const TableEntry& entry) { return entry.index != index; });
        std::erase_if(selection.table.refusals,
                      [index](const Refusal& refusal) { return refusal.stage != index; });
    }
    return selection;
}

} // namespace stages
