/*
 * Turns the lobby's button clicks into block requests for BlockMaker and keeps the size and grade
 * an endless one uses. Start restores the stored choice, and later changes end in Choose, which
 * brings the field, the labels and the preference store into line together. Update polls the maker
 * and touches the widgets only when its busy state differs from the one shown.
 */
#include "game/lobby/block_chooser.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/player_prefs.h"
#include "game/data/daily_record.h"
#include "game/data/played_block.h"
#include "game/flow/block_maker.h"

#include <cctype>
#include <string>

namespace skyline {
namespace {

using engine::PlayerPrefs;
using puzzle::BlockChoice;
using puzzle::Grade;

// "Orderings"
std::string GradeLabel(Grade grade) {
    std::string name(puzzle::GradeName(grade));
    // toupper is undefined for a negative value, hence the step through unsigned char.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* shown = text.Get()) {
        shown->SetText(std::move(value));
    }
}

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get()) {
        b->OnClick().Add(std::move(action));
    }
}

// The grade itself where the size has it, else the nearest gentler, else the nearest harder.
BlockChoice Fitted(int size, Grade grade) {
    // With grade 2 asked and only 1 and 3 possible at this size, the downward walk finds 1 before
    // 3 is tried.
    for (int g = static_cast<int>(grade); g >= 1; --g) {
        if (CanMakeBlock({size, static_cast<Grade>(g)})) {
            return {size, static_cast<Grade>(g)};
        }
    }
    for (int g = static_cast<int>(grade) + 1; g <= puzzle::kGradeCount; ++g) {
        if (CanMakeBlock({size, static_cast<Grade>(g)})) {
            return {size, static_cast<Grade>(g)};
        }
    }
    // Reached only when no grade of this size can be made; the size may change here too.
    return {5, Grade::Orderings};
}

} // namespace

// The choice itself is not visited: Start reads it from the preference store.
void BlockChooser::Fields(engine::FieldVisitor& visit) {
    visit("_dailyBtn", _dailyBtn);
    visit("_endlessBtn", _endlessBtn);
    visit("_sizeBtn", _sizeBtn);
    visit("_gradeBtn", _gradeBtn);
    visit("_sizeText", _sizeText);
    visit("_gradeText", _gradeText);
    visit("_statusText", _statusText);
}

void BlockChooser::Start() {
    const std::string stored = PlayerPrefs::GetString(ChoiceKey);
    const auto choice = puzzle::ParseBlockChoice(stored);
    // An empty text keeps the member's default silently; one that does not parse, or names a block
    // that cannot be made, keeps it with a warning.
    if (choice && CanMakeBlock(*choice)) {
        _choice = *choice;
    } else if (!stored.empty()) {
        engine::LogWarning("LOBBY: the stored " + std::string(ChoiceKey) + " '" + stored +
                           "' is no endless block the game makes; " + puzzle::ChoiceText(_choice) +
                           " is chosen instead");
    }
    _askedGrade = _choice.grade;
    // Also replaces a rejected stored text with the default, so the warning does not return at the
    // next start.
    Choose(_choice);
    // Handles, not `this`: a button may outlive the chooser.
    engine::Ref<BlockChooser> self(this);
    const auto call = [self](void (BlockChooser::*action)()) {
        return [self, action] {
            if (BlockChooser* chooser = self.Get()) {
                (chooser->*action)();
            }
        };
    };
    OnClick(_dailyBtn, call(&BlockChooser::OnDailyBtnClick));
    OnClick(_endlessBtn, call(&BlockChooser::OnEndlessBtnClick));
    OnClick(_sizeBtn, call(&BlockChooser::OnSizeBtnClick));
    OnClick(_gradeBtn, call(&BlockChooser::OnGradeBtnClick));
}

void BlockChooser::Update() {
    const bool making = BlockMaker::Instance()->Busy();
    if (making != _shownMaking) {
        ShowStatus(making);
    }
}

void BlockChooser::ShowStatus(bool making) {
    _shownMaking = making;
    for (const engine::Ref<engine::Button>* button : {&_dailyBtn, &_endlessBtn, &_sizeBtn, &_gradeBtn}) {
        if (engine::Button* shown = button->Get()) {
            shown->SetInteractable(!making);
        }
    }
    if (making) {
        SetText(_statusText, "Making the block\u2026");
        return;
    }
    // Read when the resting state is shown, not every frame.
    const int streak = CurrentStreak(LocalToday());
    SetText(_statusText, streak > 0 ? "Daily streak: " + std::to_string(streak) + (streak == 1 ? " day" : " days")
                                    : "A new daily block every day");
}

void BlockChooser::OnDailyBtnClick() { BlockMaker::Instance()->Make(DailyRequest(LocalToday())); }

void BlockChooser::OnEndlessBtnClick() {
    // The bound 1 << 30 still fits a positive int, so widening to the unsigned seed never starts
    // from a negative number.
    const auto seed = static_cast<std::uint64_t>(engine::Random::Range(0, 1 << 30));
    BlockMaker::Instance()->Make(EndlessRequest(_choice, seed));
}

void BlockChooser::OnSizeBtnClick() {
    // Sizes run 4, 5, 6 and back to 4.
    const int size = _choice.size >= kLargestEndless ? kSmallestEndless : _choice.size + 1;
    Choose(Fitted(size, _askedGrade));
}

void BlockChooser::OnGradeBtnClick() {
    for (int step = 1; step <= puzzle::kGradeCount; ++step) {
        // Grades count from 1, so the sum is shifted to 0 for the remainder and back. If there
        // were four, grade 4 at step 1 gives (4 - 1 + 1) % 4 + 1 = 1. The last step returns to the
        // current grade.
        const auto grade = static_cast<Grade>((static_cast<int>(_choice.grade) - 1 + step) % puzzle::kGradeCount + 1);
        if (CanMakeBlock({_choice.size, grade})) {
            _askedGrade = grade;
            Choose({_choice.size, grade});
            return;
        }
    }
}

void BlockChooser::Choose(BlockChoice choice) {
    _choice = choice;
    const std::string size = std::to_string(choice.size);
    SetText(_sizeText, size + " x " + size);
    SetText(_gradeText, GradeLabel(choice.grade));
    // Start's call with a choice just read back finds the same text and saves nothing.
    if (PlayerPrefs::GetString(ChoiceKey) != puzzle::ChoiceText(choice)) {
        PlayerPrefs::SetString(ChoiceKey, puzzle::ChoiceText(choice));
        PlayerPrefs::Save();
    }
}

} // namespace skyline
