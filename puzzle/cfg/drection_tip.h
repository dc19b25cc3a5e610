// The clue list of one side of the board: entry k is the clue of line k of that side, 0 = no clue.
#pragma once

#include "puzzle/cfg/bean_base.h"
#include "puzzle/cfg/direction_type.h"
#include "puzzle/cfg/table_links.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace cfg {

class DrectionTip : public BeanBase {
public:
    static constexpr int32_t __ID__ = -1302909541;

    // Reads {"direction": number, "amount": [numbers]}; throws SerializationException.
    explicit DrectionTip(const nlohmann::json& node);
    DrectionTip(DirectionType direction, std::vector<int32_t> amount);

    [[nodiscard]] static DrectionTip DeserializeDrectionTip(const nlohmann::json& node);

    [[nodiscard]] DirectionType Direction() const { return _direction; }
    [[nodiscard]] const std::vector<int32_t>& Amount() const { return _amount; }

    [[nodiscard]] std::string ToString() const override;
    [[nodiscard]] int32_t GetTypeId() const override { return __ID__; }

    void Resolve(const TableMap& tables) const;
    void TranslateText(const TextTranslator& translator) const;

private:
    DirectionType _direction;
    std::vector<int32_t> _amount;
};

} // namespace cfg
