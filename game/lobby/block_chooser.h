// The lobby's way to generated blocks: "Daily" plays today's block, and an endless block is chosen
// by its size (4 x 4 to 6 x 6) and grade, each button stepping to the next that can be made, then
// played with "Endless". While the block is made between frames the buttons rest and a line says
// so; otherwise the line shows the daily streak. The choice is kept in the preference store under
// "EndlessChoice" ("5:orderings").
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "puzzle/block_choice.h"

#include <string_view>

namespace skyline {

class BlockChooser : public engine::Component {
public:
    static constexpr std::string_view ChoiceKey = "EndlessChoice";

    // Set by the scene builder; the texts are the size and grade buttons' labels.
    engine::Ref<engine::Button> _dailyBtn;
    engine::Ref<engine::Button> _endlessBtn;
    engine::Ref<engine::Button> _sizeBtn;
    engine::Ref<engine::Button> _gradeBtn;
    engine::Ref<engine::Text> _sizeText;
    engine::Ref<engine::Text> _gradeText;
    engine::Ref<engine::Text> _statusText;

    void OnDailyBtnClick();
    void OnEndlessBtnClick();
    // The next size, with the grade last asked for where that size has it, else the nearest gentler
    // one (else the nearest harder): passing a size without it does not lose it.
    void OnSizeBtnClick();
    // The next grade that size has on signs alone, back to the first after the last.
    void OnGradeBtnClick();

    [[nodiscard]] puzzle::BlockChoice Choice() const { return _choice; }

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Choose(puzzle::BlockChoice choice);
    void ShowStatus(bool making);

    puzzle::BlockChoice _choice{5, puzzle::Grade::Orderings};
    puzzle::Grade _askedGrade = puzzle::Grade::Orderings; // by the grade button, or as stored
    bool _shownMaking = true; // so the first Update shows the resting state
};

} // namespace skyline
