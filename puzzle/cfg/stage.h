// One stage of the table: its key, theme folder, title, sky colour and side clue lists.
#pragma once

#include "puzzle/cfg/bean_base.h"
#include "puzzle/cfg/drection_tip.h"
#include "puzzle/cfg/table_links.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace cfg {

class Stage : public BeanBase {
public:
    static constexpr int32_t __ID__ = 80204510;

    // Reads one stage object, checking "id", "Theme", "Name", "SkyColor", "drectionTips" in that
    // order; throws SerializationException at the first refusal.
    explicit Stage(const nlohmann::json& node);
    Stage(int32_t id, std::string theme, std::string name, std::string skyColor,
          std::vector<DrectionTip> drectionTips);

    [[nodiscard]] static Stage DeserializeStage(const nlohmann::json& node);

    // The key of the table's map; the stage index is the position in the table's list instead.
    [[nodiscard]] int32_t Id() const { return _id; }
    [[nodiscard]] const std::string& Theme() const { return _theme; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    // Hex colour digits without the leading "#".
    [[nodiscard]] const std::string& SkyColor() const { return _skyColor; }
    [[nodiscard]] const std::vector<DrectionTip>& DrectionTips() const { return _drectionTips; }

    [[nodiscard]] std::string ToString() const override;
    [[nodiscard]] int32_t GetTypeId() const override { return __ID__; }

    void Resolve(const TableMap& tables) const;
    void TranslateText(const TextTranslator& translator) const;

private:
    int32_t _id;
    std::string _theme;
    std::string _name;
    std::string _skyColor;
    std::vector<DrectionTip> _drectionTips;
};

} // namespace cfg
