/*
 * Rewinds the stars on opening, then pops them through a chain of coroutines, each playing one
 * star and starting the next. The chain reads the earned limit afresh at each link, so changing it
 * midway affects only stars not yet reached.
 */
#include "game/ui/common_win_settle_window.h"

#include <algorithm>

namespace skyline {

void CommonWinSettleWindow::Fields(engine::FieldVisitor& visit) {
    WindowBase::Fields(visit);
    visit("_starAnims", _starAnims);
    visit("_starPopInterval", _starPopInterval);
    visit("_runText", _runText);
}

void CommonWinSettleWindow::ShowRun(const std::optional<StageRun>& run, const std::optional<StageRun>& best) {
    engine::Text* text = _runText.Get();
    if (!text) {
        return;
    }
    std::string lines;
    if (run) {
        lines = "Time " + FormatSeconds(run->seconds) + " \u00b7 " + std::to_string(run->moves) +
                (run->moves == 1 ? " move" : " moves");
    }
    // The line break goes in only after a run line, so a best alone starts at the top.
    if (best) {
        lines += (lines.empty() ? "" : "\n") + FormatBestRun(*best);
    }
    text->SetText(lines);
}

void CommonWinSettleWindow::Open(std::function<void()> onClose) {
    WindowBase::Open(std::move(onClose));
    ResetStars();
    StartCoroutine(IPopStars(0));
}

void CommonWinSettleWindow::ResetStars() {
    for (const engine::Ref<engine::Animation>& entry : _starAnims) {
        engine::Animation* star = entry.Get();
        if (!star) {
            continue;
        }
        // Stopped before sampling, so that playback does not carry the star on from the clip's
        // first pose.
        star->Stop();
        if (const auto& clip = star->Clip()) {
            clip->Sample(*star->GetTransform(), 0.0f);
        }
    }
}

engine::Sequence CommonWinSettleWindow::IPopStars(int index) {
    const int count = static_cast<int>(_starAnims.size());
    // With 3 stars and 2 earned the limit is 2: indexes 0 and 1 pop, and 2 ends the chain.
    if (index < 0 || index >= (_starsEarned < 0 ? count : std::min(_starsEarned, count))) {
        co_return;
    }
    // A missing star is skipped, but its interval still passes.
    if (engine::Animation* star = _starAnims[static_cast<std::size_t>(index)].Get()) {
        star->Play();
    }
    co_await engine::WaitForSeconds{_starPopInterval};
    StartCoroutine(IPopStars(index + 1));
}

} // namespace skyline
