// Linking records to rows of other tables. No stage field refers to another table, so the walk
// reaches every record and changes nothing; it stays so that a new reference field has a home.
#include "puzzle/cfg/drection_tip.h"
#include "puzzle/cfg/stage.h"
#include "puzzle/cfg/tb_stage.h"

namespace cfg {

void DrectionTip::Resolve(const TableMap& /*tables*/) const {}

void Stage::Resolve(const TableMap& tables) const {
    for (const DrectionTip& tip : _drectionTips) {
        tip.Resolve(tables);
    }
}

void TbStage::Resolve(const TableMap& tables) const {
    for (const Stage& stage : _dataList) {
        stage.Resolve(tables);
    }
}

} // namespace cfg
