// Translating the texts of records. No stage field is marked for translation (the stage title is
// shown as written), so the walk reaches every record and changes nothing.
#include "game/data/cfg/drection_tip.h"
#include "game/data/cfg/stage.h"
#include "game/data/cfg/tables.h"
#include "game/data/cfg/tb_stage.h"

namespace cfg {

void DrectionTip::TranslateText(const TextTranslator& /*translator*/) const {}

void Stage::TranslateText(const TextTranslator& translator) const {
    for (const DrectionTip& tip : _drectionTips) {
        tip.TranslateText(translator);
    }
}

void TbStage::TranslateText(const TextTranslator& translator) const {
    for (const Stage& stage : _dataList) {
        stage.TranslateText(translator);
    }
}

void Tables::TranslateText(const TextTranslator& translator) const {
    _tbStage.TranslateText(translator);
}

} // namespace cfg
