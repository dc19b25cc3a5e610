/*
 * Loads the stage table through the caller's loader, then links it.
 */
#include "puzzle/cfg/tables.h"

namespace cfg {

Tables::Tables(const TableLoader& loader) : _tbStage(loader("tbstage")) {
    TableMap tables;
    tables.emplace("TbStage", &_tbStage);
    _tbStage.Resolve(tables);
}

} // namespace cfg
