// The boot scene's director: starts the publisher SDK and moves on to the play scene once the SDK is
// ready, half a second has passed and the stage table has arrived. The play scene is never entered
// without stages: a table that failed to load keeps the game here, showing what went wrong and a way
// out. Until then it shows the game's name and a turning loading indicator.
//
// Its widgets are set by the scene builder and all optional; the builder owns their look.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <string>

namespace skyline {

class LoadSceneDirector : public engine::Component {
public:
    static constexpr const char* GameName = "Skyline";

    // Set by the scene builder.
    engine::Ref<engine::Text> _titleText;             // shows the game's name
    engine::Ref<engine::Transform> _loadingIndicator; // turns while the game loads
    float _indicatorSpeed = 270.0f;                   // degrees per second, about the screen's normal
    engine::Ref<engine::GameObject> _errorPanel;      // hidden until the stage table fails to load
    engine::Ref<engine::Text> _errorText;             // which file and what is wrong with it
    engine::Ref<engine::Button> _quitBtn;             // on the error panel: ends the game
    // Where the game goes once it is ready: the play scene, unless the app is asked to start in
    // another scene for debugging; the boot scene's own name keeps the game here.
    std::string _nextScene = "Game";

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;
    void Update() override;

private:
    // The SDK's readiness listener.
    void OnSdkReady();
    engine::Sequence LoadMainScene();
    // True once the stage table has arrived or failed.
    [[nodiscard]] static bool TableSettled();
    void ShowTableFailure();

    bool _failureShown = false;
};

} // namespace skyline
