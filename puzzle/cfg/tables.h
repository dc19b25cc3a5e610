// The root of all generated tables; today the stage table alone.
#pragma once

#include "puzzle/cfg/table_links.h"
#include "puzzle/cfg/tb_stage.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace cfg {

// Table file name (without extension, e.g. "tbstage") -> parsed JSON root of that file.
using TableLoader = std::function<nlohmann::json(const std::string& file)>;

class Tables {
public:
    // Loads "tbstage", builds the stage table and links it; throws SerializationException.
    explicit Tables(const TableLoader& loader);

    [[nodiscard]] const cfg::TbStage& TbStage() const { return _tbStage; }

    void TranslateText(const TextTranslator& translator) const;

private:
    cfg::TbStage _tbStage;
};

} // namespace cfg
