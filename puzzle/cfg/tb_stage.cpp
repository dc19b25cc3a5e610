/*
 * Builds the stage table from a JSON array and looks stages up by id. The list owns the stages and
 * the map points into its buffer, so moving the table keeps the pointers good, while growing the
 * list later could leave them dangling.
 */
#include "puzzle/cfg/tb_stage.h"

#include "puzzle/cfg/serialization_exception.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace cfg {

TbStage::TbStage(const nlohmann::json& root) {
    if (!root.is_array()) {
        throw SerializationException(SerializationFault::WrongType, "",
                                     std::string("the root must be an array, got ") + root.type_name());
    }
    // Reserved up front: the map points at list elements, which must not move while it fills.
    _dataList.reserve(root.size());
    for (size_t i = 0; i < root.size(); ++i) {
        const int index = static_cast<int>(i);
        try {
            _dataList.push_back(Stage::DeserializeStage(root[i]));
        } catch (const SerializationException& inner) {
            throw inner.AtStage(index);
        }
        const Stage& stage = _dataList.back();
        // emplace leaves an id already present untouched and returns false, so the later stage is
        // the one reported: ids 5, 7, 5 fail at index 2.
        if (!_dataMap.emplace(stage.Id(), &stage).second) {
            throw SerializationException(SerializationFault::DuplicateId, "id", std::to_string(stage.Id()))
                .AtStage(index);
        }
    }
}

const Stage* TbStage::GetOrDefault(int32_t key) const {
    auto it = _dataMap.find(key);
    return it == _dataMap.end() ? nullptr : it->second;
}

const Stage& TbStage::Get(int32_t key) const {
    auto it = _dataMap.find(key);
    if (it == _dataMap.end()) {
        throw std::out_of_range("no stage with id " + std::to_string(key));
    }
    return *it->second;
}

} // namespace cfg
