#include "tools/stages/command_support.h"

#include <fstream>
#include <sstream>

namespace stages {

std::optional<std::string> ReadTextFile(const std::string& path, std::ostream& err) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err << "skyline-stages: cannot open " << path << "\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        err << "skyline-stages: cannot read " << path << "\n";
        return std::nullopt;
    }
    return text.str();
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

nlohmann::ordered_json GridJson(const Grid& grid, int size) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int row = 0; row < size; ++row) {
        rows.push_back(std::vector<int>(grid.begin() + row * size, grid.begin() + (row + 1) * size));
    }
    return rows;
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
    const auto wanted = arguments.Integer("stage", 0, 1'000'000'000, error);
    if (!error.empty()) {
        err << "skyline-stages " << command << ": " << error << "\n";
        return std::nullopt;
    }
    if (wanted) {
        const int index = static_cast<int>(*wanted);
        if (index >= selection.table.elementCount) {
            err << "skyline-stages " << command << ": no stage " << index << ", the table has "
                << selection.table.elementCount << "\n";
            return std::nullopt;
        }
        auto& stages = selection.table.stages;
        std::erase_if(stages, [index](const TableEntry& entry) { return entry.index != index; });
        std::erase_if(selection.table.refusals,
                      [index](const Refusal& refusal) { return refusal.stage != index; });
    }
    return selection;
}

} // namespace stages
