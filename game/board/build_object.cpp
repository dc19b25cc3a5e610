#include "game/board/build_object.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/flow/game_mgr.h"

namespace skyline {

void BuildObject::Start() {
    GetGameObject()->SetActive(isdefault);
    // A handle: the listener must reach this component on an object it may just have switched off.
    engine::Ref<BuildObject> self(this);
    GameMgr::Instance()->OnCreateCityComplete.Add([self] {
        if (BuildObject* object = self.Get()) {
            object->GetGameObject()->SetActive(!object->isdefault);
        }
    });
}

void BuildObject::Fields(engine::FieldVisitor& visit) { visit("isdefault", isdefault); }

} // namespace skyline
