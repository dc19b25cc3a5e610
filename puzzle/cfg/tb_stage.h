// The stage table: every stage in play order (DataList, the stage index is the position) and by id
// (DataMap). Built once from the parsed file and never changed.
//
// Entry point: cfg::ParseTbStage (table_parser.h) reads the table from JSON text.
#pragma once

#include "puzzle/cfg/stage.h"
#include "puzzle/cfg/table_links.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <unordered_map>
#include <vector>

namespace cfg {

class TbStage {
public:
    // Reads every child of the root array in document order; throws SerializationException
    // (carrying the stage index) for a refused stage or a repeated id, so no partial table escapes.
    explicit TbStage(const nlohmann::json& root);

    // The map points into the list, so a table moves but is never copied.
    TbStage(TbStage&&) = default;
    TbStage& operator=(TbStage&&) = default;
    TbStage(const TbStage&) = delete;
    TbStage& operator=(const TbStage&) = delete;

    [[nodiscard]] const std::unordered_map<int32_t, const Stage*>& DataMap() const { return _dataMap; }
    [[nodiscard]] const std::vector<Stage>& DataList() const { return _dataList; }

    // The stage with that id, or null.
    [[nodiscard]] const Stage* GetOrDefault(int32_t key) const;
    // The stage with that id; throws std::out_of_range when no stage has it.
    [[nodiscard]] const Stage& Get(int32_t key) const;
    [[nodiscard]] const Stage& operator[](int32_t key) const { return Get(key); }

    void Resolve(const TableMap& tables) const;
    void TranslateText(const TextTranslator& translator) const;

private:
    std::vector<Stage> _dataList;
    std::unordered_map<int32_t, const Stage*> _dataMap;
};

} // namespace cfg
