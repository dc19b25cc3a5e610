/*
 * Reads the table text in up to two passes and returns the accepted records together with the
 * refusals. The first pass builds the whole table, and success there on a table with stages is the
 * only way acceptedByGame becomes true. If that fails on a root array, the second pass reads each
 * element alone and turns each failure into a refusal.
 */
#include "tools/stages/table_reading.h"

#include "puzzle/cfg/serialization_exception.h"
#include "puzzle/cfg/table_parser.h"

namespace stages {
namespace {

Refusal RefusalOf(const cfg::SerializationException& error) {
    std::string message = "the game's reader refuses it: " + std::string(cfg::FaultName(error.Fault()));
    if (!error.Detail().empty()) {
        message += " (" + error.Detail() + ")";
    }
    return {error.StageIndex(), error.Key(), std::move(message)};
}

// A record that is no object, one without the key and one with an explicit null all give null, so
// callers need a single test. The value is returned as a copy.
nlohmann::json GivensOf(const nlohmann::json& record) {
    if (!record.is_object()) {
        return nullptr;
    }
    const auto found = record.find(kGivensKey);
    return found == record.end() ? nlohmann::json() : *found;
}

} // namespace

TableRead ReadTable(std::string_view text) {
    TableRead read;
    nlohmann::json root;
    try {
        root = cfg::ParseJsonText(text);
    } catch (const cfg::SerializationException& error) {
        read.refusals.push_back(RefusalOf(error));
        return read;
    }
    try {
        const cfg::TbStage table(root);
        for (std::size_t i = 0; i < table.DataList().size(); ++i) {
            // root[i] must be the element that DataList()[i] was read from, so this pairing relies
            // on the table keeping file order.
            read.stages.push_back({static_cast<int>(i), table.DataList()[i], GivensOf(root[i])});
        }
        read.elementCount = static_cast<int>(table.DataList().size());
        // The game's data manager refuses a table it can read but cannot play.
        if (read.stages.empty()) {
            read.refusals.push_back({-1, "", "the game refuses it: it holds no stage"});
            return read;
        }
        read.acceptedByGame = true;
        return read;
    } catch (const cfg::SerializationException& error) {
        // The table's constructor throws before any stage is added, so the second pass starts with
        // an empty list. A root that is no array has no elements to try singly.
        if (!root.is_array()) {
            read.refusals.push_back(RefusalOf(error));
            return read;
        }
    }
    read.elementCount = static_cast<int>(root.size());
    for (std::size_t i = 0; i < root.size(); ++i) {
        try {
            read.stages.push_back(
                {static_cast<int>(i), cfg::Stage::DeserializeStage(root[i]), GivensOf(root[i])});
        } catch (const cfg::SerializationException& error) {
            // A record read alone does not carry its place in the file, so the index is attached
            // here.
            read.refusals.push_back(RefusalOf(error.AtStage(static_cast<int>(i))));
        }
    }
    return read;
}

} // namespace stages
