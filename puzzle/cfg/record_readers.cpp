// The generated readers of the stage records: every key is required and type-checked, in the order
// the fields are declared, and the first refusal ends the read.
#include "puzzle/cfg/drection_tip.h"
#include "puzzle/cfg/json_fields.h"
#include "puzzle/cfg/serialization_exception.h"
#include "puzzle/cfg/stage.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace cfg {
namespace {

// An empty array gives an empty list. The first element refused ends the read and is named by its
// position, so a string in third place is reported as amount[2].
std::vector<int32_t> ReadAmount(const nlohmann::json& node) {
    const nlohmann::json& array = ReadArrayField(node, "amount");
    std::vector<int32_t> amount;
    amount.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        amount.push_back(ReadInt32(array[i], ElementKey("amount", i)));
    }
    return amount;
}

std::vector<DrectionTip> ReadDrectionTips(const nlohmann::json& node) {
    const nlohmann::json& array = ReadArrayField(node, "drectionTips");
    std::vector<DrectionTip> tips;
    tips.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        const std::string key = ElementKey("drectionTips", i);
        // Tested before the element's own reader runs: that reader would find no keys in a number
        // or string and report a missing "direction" instead of the real fault.
        if (!array[i].is_object()) {
            throw SerializationException(SerializationFault::NotAnObject, key,
                                         std::string("got ") + array[i].type_name());
        }
        try {
            tips.push_back(DrectionTip::DeserializeDrectionTip(array[i]));
        } catch (const SerializationException& inner) {
            // The inner reader knows the path only from its own object down. A refusal of
            // amount[0] in the second element leaves here as drectionTips[1].amount[0].
            throw inner.WithinKey(key);
        }
    }
    return tips;
}

} // namespace

// Member initialisers run in declaration order, which is the order the checks must run in.
DrectionTip::DrectionTip(const nlohmann::json& node)
    : _direction(static_cast<DirectionType>(ReadIntField(node, "direction"))), _amount(ReadAmount(node)) {}

// Takes values already in hand and applies none of the JSON checks.
DrectionTip::DrectionTip(DirectionType direction, std::vector<int32_t> amount)
    : _direction(direction), _amount(std::move(amount)) {}

DrectionTip DrectionTip::DeserializeDrectionTip(const nlohmann::json& node) { return DrectionTip(node); }

// The clue lists are read last, so a stage with a wrong SkyColor is refused before any of them is
// looked at. A throw from any reader means no Stage comes into being.
Stage::Stage(const nlohmann::json& node)
    : _id(ReadIntField(node, "id")), _theme(ReadStringField(node, "Theme")),
      _name(ReadStringField(node, "Name")), _skyColor(ReadStringField(node, "SkyColor")),
      _drectionTips(ReadDrectionTips(node)) {}

Stage::Stage(int32_t id, std::string theme, std::string name, std::string skyColor,
             std::vector<DrectionTip> drectionTips)
    : _id(id), _theme(std::move(theme)), _name(std::move(name)), _skyColor(std::move(skyColor)),
      _drectionTips(std::move(drectionTips)) {}

Stage Stage::DeserializeStage(const nlohmann::json& node) { return Stage(node); }

} // namespace cfg
