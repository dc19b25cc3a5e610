// Translating the texts of records. No stage field is marked for translation (the stage title is
// shown as written), so the walk reaches every record and changes nothing.
#include "puzzle/cfg/drection_tip.h"
#include "puzzle/cfg/stage.h"
#include "puzzle/cfg/tables.h"
#include "puzzle/cfg/tb_stage.h"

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

void Tables::TranslateText(const TextTranslator& translator) const { _tbStage.TranslateText(translator); }

} // namespace cfg
