// The text forms of the stage records, as debug dumps and the stage tool print them.
#include "puzzle/cfg/collection_to_string.h"
#include "puzzle/cfg/direction_type.h"
#include "puzzle/cfg/drection_tip.h"
#include "puzzle/cfg/stage.h"

namespace cfg {

std::string ToString(DirectionType direction) {
    switch (direction) {
    case DirectionType::East:
        return "East";
    case DirectionType::South:
        return "South";
    case DirectionType::West:
        return "West";
    case DirectionType::North:
        return "North";
    }
    return std::to_string(static_cast<int32_t>(direction));
}

std::string DrectionTip::ToString() const {
    return "{ Direction:" + cfg::ToString(_direction) + ",Amount:" + CollectionToString(_amount) + ",}";
}

std::string Stage::ToString() const {
    return "{ Id:" + std::to_string(_id) + ",Theme:" + _theme + ",Name:" + _name + ",SkyColor:" + _skyColor +
           ",DrectionTips:" + CollectionToString(_drectionTips) + ",}";
}

} // namespace cfg
