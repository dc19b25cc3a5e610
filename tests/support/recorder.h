// A component that writes every lifecycle hook it receives into a shared journal, so tests can
// check the order of calls across objects within a frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder() = default;
    Recorder(Journal* journal, std::string label) : journal(journal), label(std::move(label)) {}

    Journal* journal = nullptr;
    std::string label;

    void Fields(engine::FieldVisitor& visit) override { visit("label", label); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (journal) {
            journal->push_back(label + "." + hook);
        }
    }
};

inline Recorder* AddRecorder(engine::GameObject* object, Journal& journal, std::string label) {
    return object->AddComponent<Recorder>(&journal, std::move(label));
}

} // namespace testing_support
