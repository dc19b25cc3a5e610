/*
 * Shows the player's stages or daily cities as a row of previews, slides a camera along it and
 * starts the chosen block. ShowRow discards the old row and builds the other; buttons and swipes
 * then move _currIndex, and FocusToCurrPreviewItem aims the camera and fills in the texts.
 * LateUpdate switches previews on and off around the camera, working from the range it showed
 * before. An entry's index in _previewItems is also its place along the row and the value
 * _currIndex takes for it, so these must stay in step.
 */
#include "game/lobby/lobby.h"

#include "game/data/best_stars.h"
#include "game/data/best_times.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/services/player_prefs.h"
#include "engine/services/resources.h"
#include "engine/tween/tween.h"
#include "game/data/daily_record.h"
#include "game/data/game_data_manager.h"
#include "game/data/stored_city.h"
#include "game/flow/block_maker.h"
#include "game/flow/game_mgr.h"
#include "puzzle/board_size.h"

#include <algorithm>
#include <cmath>

namespace skyline {
namespace {

constexpr float SlideSeconds = 0.5f;

// A stored text may be megabytes long; the log gets its start and its length.
std::string QuotedForLog(const std::string& text) {
    constexpr std::size_t Shown = 96;
    if (text.size() <= Shown) {
        return "\"" + text + "\"";
    }
    return "\"" + text.substr(0, Shown) + "\" (" + std::to_string(text.size()) + " bytes)";
}

// One line for every solved stage that has no stored city: a frontier a damaged store lifted far
// past the cities would otherwise write one per stage.
void WarnOfStagesWithoutCity(const std::vector<int>& stages) {
    // Besides keeping the log quiet, this protects front and back below, which need at least one
    // entry.
    if (stages.empty()) {
        return;
    }
    if (stages.size() == 1) {
        engine::LogWarning("LOBBY: solved stage " + std::to_string(stages.front()) +
                           " has no stored city; its preview shows the foundation only");
        return;
    }
    // BuildTableRow collects the stages in rising order, so front and back are the lowest and the
    // highest.
    engine::LogWarning("LOBBY: " + std::to_string(stages.size()) +
                       " solved stages have no stored city, the first " + std::to_string(stages.front()) +
                       " and the last " + std::to_string(stages.back()) +
                       "; their previews show the foundation only");
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) {
        b->GetGameObject()->SetActive(shown);
    }
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) {
        t->SetText(std::move(value));
    }
}

} // namespace

// --- start-up -------------------------------------------------------------------------------------

void Lobby::Start() {
    GameDataManager* data = GameDataManager::Instance();
    // Start carries on after this: the row comes out empty and ShowRow hides the play button.
    if (data->StageCount() == 0) {
        engine::LogError("LOBBY: no stage table is loaded; the lobby shows no stage");
    }
    if (!_previewTemplate || !_previewTemplate->GetComponent<StagePreviewItem>() || !_previewItemRoot) {
        engine::LogError("LOBBY: no preview root, or no preview template with a StagePreviewItem on its "
                         "root; the lobby shows no stage");
    }
    // A playing stage beyond the frontier (a test stage) has no preview: the last one stands in.
    ShowRow(LobbyRow::Table, data->StageIndex());
    if (engine::Button* row = _rowBtn.Get()) {
        row->OnClick().Add([this] { OnRowBtnClick(); });
    }
    if (engine::Button* next = _nextBtn.Get()) {
        next->OnClick().Add([this] { OnNextBtnClick(); });
    }
    if (engine::Button* last = _lastBtn.Get()) {
        last->OnClick().Add([this] { OnLastBtnClick(); });
    }
    if (engine::Button* play = _playBtn.Get()) {
        play->OnClick().Add([this] { OnPlayBtnClick(); });
    }
}

// Rebuilds the row from nothing. The previews must exist before focus is clamped, because the
// clamp depends on how many were made, and _currIndex must be set before the camera and texts
// follow it. A focus of 12 in a row of 10 becomes 9.
void Lobby::ShowRow(LobbyRow row, int focus) {
    for (const engine::Ref<StagePreviewItem>& entry : _previewItems) {
        if (StagePreviewItem* preview = entry.Get()) {
            engine::Destroy(preview->GetGameObject());
        }
    }
    _previewItems.clear();
    // New previews are created switched off, which the empty range 0 to 0 describes. A range kept
    // from the old row would make ShowPreviewsNearCamera take some for already shown, or index
    // past the end of a shorter row.
    _shownFirst = _shownLast = 0;
    _row = row;
    // CreatePreview dereferences the template and its component without a test, so this one has to
    // come before both builders. When it fails the row stays empty, but headings and buttons are
    // still set.
    if (_previewTemplate && _previewTemplate->GetComponent<StagePreviewItem>() && _previewItemRoot) {
        row == LobbyRow::Table ? BuildTableRow() : BuildDailyRow();
    }
    // The inner max keeps the upper bound at 0 for an empty row; std::clamp is undefined when the
    // upper bound lies below the lower.
    _currIndex = std::clamp(focus, 0, std::max(PreviewCount() - 1, 0));
    SetText(_headingText, row == LobbyRow::Table ? "Your cities" : "Daily cities");
    SetText(_rowText, row == LobbyRow::Table ? "Daily cities" : "Your cities");
    ShowButton(_playBtn, PreviewCount() > 0);
    FocusToCurrPreviewItem();
    // Switches on what is near the camera's present position; the previews it passes on its slide
    // follow from LateUpdate.
    ShowPreviewsNearCamera();
}

void Lobby::BuildTableRow() {
    GameDataManager* data = GameDataManager::Instance();
    const int stageCount = data->StageCount();
    // A frontier past the table (a table that shrank) shows what the table still has.
    const int solved = std::min(data->UnLockedStage(), stageCount);
    std::vector<int> withoutCity;
    for (int index = 0; index < solved; ++index) {
        StagePreviewItem* preview = CreatePreview(index);
        preview->Init(CityTemplates(index, withoutCity), index);
        _previewItems.emplace_back(preview);
    }
    WarnOfStagesWithoutCity(withoutCity);
    // The first unsolved stage gets one more preview: with 3 solved of 10, indices 0 to 2 are
    // solved and 3 comes last. It is given no city at all, whereas a solved stage whose city is
    // missing is given an empty list.
    if (solved < stageCount) {
        StagePreviewItem* preview = CreatePreview(static_cast<int>(_previewItems.size()));
        preview->Init(std::nullopt, solved);
        _previewItems.emplace_back(preview);
    }
}

// Keeps _dailyDays parallel to _previewItems: a skipped day enters neither list, so one index
// finds both the day and its preview. Positions count the previews made, not the days, so a
// skipped day leaves no gap in the row.
void Lobby::BuildDailyRow() {
    _dailyDays.clear();
    for (const puzzle::CalendarDate day : SolvedDays()) {
        // Only the latest DailyCitiesKept days keep their cities.
        const StoredCity city = ParseStoredCity(engine::PlayerPrefs::GetString(DailyCityKey(day)));
        if (city.error != StoredCityError::None) {
            continue;
        }
        const int n = puzzle::DailyChoice(day).size;
        const std::string what = "day " + puzzle::FormatDate(day);
        StagePreviewItem* preview = CreatePreview(static_cast<int>(_previewItems.size()));
        preview->InitCity(TemplatesOf(city.paths, n, what), n, what);
        _previewItems.emplace_back(preview);
        _dailyDays.push_back(day);
    }
}

void Lobby::OnRowBtnClick() {
    // Each row opens on its latest: the table's where play stands, the daily one on its last day.
    if (_row == LobbyRow::Table) {
        // The count of solved days is at least the number of previews, so the clamp in ShowRow
        // lands on the last one. With 9 solved days and 7 readable cities, 9 becomes 6.
        ShowRow(LobbyRow::Daily, static_cast<int>(SolvedDays().size()));
    } else {
        ShowRow(LobbyRow::Table, GameDataManager::Instance()->StageIndex());
    }
}

StagePreviewItem* Lobby::CreatePreview(int position) {
    StagePreviewItem* preview =
        engine::Instantiate(*_previewTemplate->GetComponent<StagePreviewItem>(), _previewItemRoot.Get());
    // Switched off before its city is copied in, so the buildings wake only when the camera comes.
    preview->GetGameObject()->SetActive(false);
    // The camera's slide uses the same product: with an interval of 10, preview 3 stands at local
    // x 30 and the camera goes to 30 for index 3.
    preview->GetTransform()->SetLocalPosition({_interval * static_cast<float>(position), 0.0f, 0.0f});
    return preview;
}

// An empty result means the stage has no usable city. Stages with none stored are added to
// withoutCity, which the caller reports in a single line after the whole row is built.
std::vector<const engine::GameObject*> Lobby::CityTemplates(int stageIndex, std::vector<int>& withoutCity) {
    std::vector<const engine::GameObject*> templates;
    GameDataManager* data = GameDataManager::Instance();
    const std::optional<std::vector<std::string>> paths = data->GetStageStoredData(stageIndex);
    if (!paths) {
        // A city the data manager refused has been reported there.
        if (!data->HasStoredCity(stageIndex)) {
            withoutCity.push_back(stageIndex);
        }
        return templates;
    }
    const cfg::Stage* stage = data->GetStageConfig(stageIndex);
    // A stage without a config passes size 0, which turns off the entry count check in
    // TemplatesOf.
    return TemplatesOf(*paths, stage ? puzzle::BoardSize(*stage) : 0, "stage " + std::to_string(stageIndex));
}

// Returns one entry per path in the same order, null for a cell that stays empty, so each position
// still names its cell. Damage never stops the work: it is gathered on the way and logged as one
// warning per city, with the list returned whole.
std::vector<const engine::GameObject*> Lobby::TemplatesOf(const std::vector<std::string>& paths, int n,
                                                          const std::string& what) {
    std::vector<const engine::GameObject*> templates;
    templates.reserve(paths.size());
    int unknown = 0;
    const std::string* firstUnknown = nullptr;
    for (const std::string& path : paths) {
        // An empty entry is a height the city kit had no building for: an empty cell, as on the board.
        const engine::GameObject* building = path.empty() ? nullptr : BuildingTemplate(path);
        if (!path.empty() && !building) {
            // Points into paths, which outlives its use below, so a very long text is not copied
            // here.
            firstUnknown = firstUnknown ? firstUnknown : &path;
            ++unknown;
        }
        templates.push_back(building);
    }
    std::vector<std::string> damage;
    // A 5 x 5 board expects 25 entries, so 24 or 26 are reported. With n at 0 the size is unknown
    // and there is nothing to compare.
    if (n > 0 && static_cast<int>(paths.size()) != n * n) {
        damage.push_back(std::to_string(paths.size()) + " entries for a board of " + std::to_string(n) +
                         " x " + std::to_string(n) + " (missing cells stay empty, extra ones are left out)");
    }
    if (unknown > 0) {
        damage.push_back(std::to_string(unknown) + " path(s) that lead to no building, the first " +
                         QuotedForLog(*firstUnknown) + " (those cells stay empty)");
    }
    if (!damage.empty()) {
        std::string line = "LOBBY: the stored city of " + what + " has ";
        for (std::size_t i = 0; i < damage.size(); ++i) {
            line += (i > 0 ? " and " : "") + damage[i];
        }
        engine::LogWarning(line);
    }
    return templates;
}

// The first request for a path adds an empty handle and fills it by loading. Later requests find
// the entry, even when the load gave nothing, so a bad path repeated across many cells is tried
// once. ShowRow leaves this store alone, so switching rows reuses the buildings.
const engine::GameObject* Lobby::BuildingTemplate(const std::string& path) {
    auto [entry, added] = _previewBuildings.try_emplace(path);
    if (added) {
        entry->second = engine::Resources::Load<engine::GameObject>(path);
    }
    return entry->second.Get();
}

// --- focus ----------------------------------------------------------------------------------------

void Lobby::FocusToCurrPreviewItem() {
    if (engine::Camera* camera = _camera.Get()) {
        engine::Transform& slide = *camera->GetTransform();
        // A quick second click arrives while the last slide still runs; without this, two tweens
        // would pull the same x towards different places.
        engine::KillTweens(slide);
        engine::TweenLocalPositionX(slide, _interval * static_cast<float>(_currIndex), SlideSeconds);
    }
    ShowButton(_lastBtn, _currIndex != 0);
    // For an empty row this compares 0 with -1, so the next button is hidden along with the last
    // one.
    ShowButton(_nextBtn, _currIndex < PreviewCount() - 1);
    if (_row == LobbyRow::Daily) {
        if (engine::GameObject* row = _starRow.Get()) {
            row->SetActive(false); // stars belong to the table's stages
        }
        // The return is needed as well as the texts: with no days, index 0 below would be out of
        // range.
        if (_dailyDays.empty()) {
            SetText(_stagetext, "No daily city yet");
            SetText(_ThemeText, "Solve a daily block to see it here");
            SetText(_bestText, "");
            return;
        }
        const puzzle::CalendarDate day = _dailyDays[static_cast<std::size_t>(_currIndex)];
        const puzzle::BlockChoice choice = puzzle::DailyChoice(day);
        SetText(_stagetext, puzzle::FormatDate(day));
        SetText(_ThemeText, std::to_string(choice.size) + " x " + std::to_string(choice.size) + " " +
                                std::string(puzzle::GradeName(choice.grade)));
        const std::optional<StageRun> best = GetBestRun(DailyRunKeys(day));
        // With no best run the empty text wipes the one left by the preview focused before.
        SetText(_bestText, best ? FormatBestRun(*best) : std::string());
        return;
    }
    // Indices start at 0 and the shown levels at 1, so index 4 reads "Level 5".
    SetText(_stagetext, "Level " + std::to_string(_currIndex + 1));
    const cfg::Stage* stage = GameDataManager::Instance()->GetStageConfig(_currIndex);
    SetText(_ThemeText, stage ? stage->Name() : std::string());
    const std::optional<StageRun> best = GetBestRun(_currIndex);
    SetText(_bestText, best ? FormatBestRun(*best) : std::string());
    const int stars = GetBestStars(_currIndex);
    if (engine::GameObject* row = _starRow.Get()) {
        row->SetActive(stars > 0);
    }
    for (std::size_t i = 0; i < _starMarks.size(); ++i) {
        if (engine::GameObject* mark = _starMarks[i].Get()) {
            // With 2 stars, marks 0 and 1 are on and the rest off; the off ones must be set too,
            // since the stage focused before may have had more.
            mark->SetActive(static_cast<int>(i) < stars);
        }
    }
}

void Lobby::OnNextBtnClick() {
    // Swipes come here too, whether or not the button is hidden, so the end of the row is held
    // here. At the last preview the index stays and the focus is merely set again.
    _currIndex = std::min(_currIndex + 1, std::max(PreviewCount() - 1, 0));
    FocusToCurrPreviewItem();
}

void Lobby::OnLastBtnClick() {
    _currIndex = std::max(_currIndex - 1, 0);
    FocusToCurrPreviewItem();
}

void Lobby::OnPlayBtnClick() {
    if (_row == LobbyRow::Daily) {
        if (!_dailyDays.empty()) {
            BlockMaker::Instance()->Make(DailyRequest(_dailyDays[static_cast<std::size_t>(_currIndex)]));
        }
        return;
    }
    BlockMaker::Instance()->Cancel(); // it would take the player away from the stage chosen here
    GameDataManager* data = GameDataManager::Instance();
    data->PlayTable(); // a generated block left for the lobby is over
    // In the table row the preview index is the stage index, the unsolved one at the end included,
    // because that row starts at stage 0 and skips none.
    data->RefreshStage(_currIndex);
    GameMgr::GoToGame();
}

std::vector<int> Lobby::LockedPreviews() const {
    std::vector<int> locked;
    for (int i = 0; i < PreviewCount(); ++i) {
        const StagePreviewItem* preview = _previewItems[static_cast<std::size_t>(i)].Get();
        const engine::GameObject* lock = preview ? preview->_lockObj.Get() : nullptr;
        // Asks for the lock's own flag: a preview far from the camera is switched off as a whole,
        // which says nothing about its lock.
        if (lock && lock->ActiveSelf()) {
            locked.push_back(i);
        }
    }
    return locked;
}

// --- per frame ------------------------------------------------------------------------------------

void Lobby::Update() {
    const WindowManager* windows = _windowManager.Get();
    if (windows && windows->TopWindow()) {
        // Drops a press that began before the window opened, so letting go after it closes does
        // not count as a swipe. The held time is cleared with it.
        _pressOpen = false;
        _duration = 0.0f;
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        _startPos = glm::vec3(engine::Input::MousePosition(), 0.0f);
        _pressOpen = true;
    }
    if (engine::Input::GetMouseButton(0)) {
        _duration += engine::Time::DeltaTime();
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        // Needs a press that Update saw begin and a hold longer than _checkTime, so a quick tap
        // never moves the row; the distance is judged only after that.
        const bool swiped = _pressOpen && _duration > _checkTime;
        _pressOpen = false;
        if (swiped) {
            const float dx = engine::Input::MousePosition().x - _startPos.x;
            // A drag to the right brings the previous stage into view, as pulling the row along.
            if (dx > SwipePixels()) {
                OnLastBtnClick();
            } else if (dx < -SwipePixels()) {
                OnNextBtnClick();
            }
        }
        // Cleared on every release, swipe or not, or the next tap would start with this hold's
        // time and could pass for a swipe.
        _duration = 0.0f;
    }
}

// After the tweens have moved the camera for this frame.
void Lobby::LateUpdate() { ShowPreviewsNearCamera(); }

// Works with half-open index ranges, first included and last not. Without a camera or a positive
// interval it cannot tell what is near, so the whole row is shown.
void Lobby::ShowPreviewsNearCamera() {
    const int count = PreviewCount();
    int first = 0;
    int last = count;
    const engine::Camera* camera = _camera.Get();
    if (camera && _interval > 0.0f) {
        const float at = camera->GetTransform()->LocalPosition().x / _interval;
        const float range = VisibleRange();
        // With an interval of 10, the camera at 20 and a range of 1.5, at is 2: first is ceil(0.5)
        // = 1 and last is floor(3.5) + 1 = 4, so previews 1 to 3 are on. Taking first as the lower
        // bound for last keeps the range from turning negative when the camera is beyond the row's
        // end.
        first = std::clamp(static_cast<int>(std::ceil(at - range)), 0, count);
        last = std::clamp(static_cast<int>(std::floor(at + range)) + 1, first, count);
    }
    if (first == _shownFirst && last == _shownLast) {
        return;
    }
    const auto show = [this](int i, bool shown) {
        if (StagePreviewItem* preview = _previewItems[static_cast<std::size_t>(i)].Get()) {
            preview->GetGameObject()->SetActive(shown);
        }
    };
    // Only the differences are switched: going from 1 to 4 to 2 to 5 turns preview 1 off and
    // preview 4 on, and leaves 2 and 3 untouched.
    for (int i = _shownFirst; i < _shownLast; ++i) {
        if (i < first || i >= last) {
            show(i, false);
        }
    }
    for (int i = first; i < last; ++i) {
        if (i < _shownFirst || i >= _shownLast) {
            show(i, true);
        }
    }
    _shownFirst = first;
    _shownLast = last;
}

// Gives the distance, counted in intervals, up to which previews are on to each side of the
// camera. _shownRange is the least it returns, and the whole answer when the view cannot be
// measured.
float Lobby::VisibleRange() const {
    const engine::Camera* camera = _camera.Get();
    const engine::Transform* row = _previewItemRoot.Get();
    if (!camera || !row || !(_interval > 0.0f)) {
        return _shownRange;
    }
    // Half the view's width at the row, measured along the camera's view to the row's line.
    const engine::Transform& eye = *camera->GetTransform();
    const float depth = std::abs(glm::dot(row->Position() - eye.Position(), eye.Forward()));
    const float halfWidth =
        camera->Orthographic()
            ? camera->OrthographicSize() * camera->Aspect()
            : depth * std::tan(glm::radians(camera->FieldOfView()) / 2.0f) * camera->Aspect();
    // The extra 0.5 covers a preview whose centre is just outside the view but whose edge reaches
    // in. An orthographic size of 5 with aspect 2 gives a half width of 10; at an interval of 5
    // that is 2 + 0.5 = 2.5.
    return std::max(_shownRange, halfWidth / _interval + 0.5f);
}

float Lobby::SwipePixels() const {
    const engine::RectTransform* panel = _panel.Get();
    const float units = panel ? panel->GetRect().width : 0.0f;
    // The panel's screen width over its width in design units: how large a design unit is drawn.
    const float scale = units > 0.0f ? panel->GetScreenBounds().width / units : 1.0f;
    return _swipeDistance * scale;
}

// _row and the switched-on range are not among these: ShowRow, which Start calls, sets both.
void Lobby::Fields(engine::FieldVisitor& visit) {
    visit("_nextBtn", _nextBtn);
    visit("_lastBtn", _lastBtn);
    visit("_playBtn", _playBtn);
    visit("_currIndex", _currIndex);
    visit("_stagetext", _stagetext);
    visit("_previewItemRoot", _previewItemRoot);
    visit("_previewTemplate", _previewTemplate);
    visit("_previewItems", _previewItems);
    visit("_previewBuildings", _previewBuildings);
    visit("_interval", _interval);
    visit("_camera", _camera);
    visit("_ThemeText", _ThemeText);
    visit("_bestText", _bestText);
    visit("_rowBtn", _rowBtn);
    visit("_rowText", _rowText);
    visit("_headingText", _headingText);
    visit("_windowManager", _windowManager);
    visit("_panel", _panel);
    visit("_swipeDistance", _swipeDistance);
    visit("_starRow", _starRow);
    visit("_starMarks", _starMarks);
    visit("_checkTime", _checkTime);
    visit("_duration", _duration);
    visit("_startPos", _startPos);
    visit("_shownRange", _shownRange);
}

} // namespace skyline
