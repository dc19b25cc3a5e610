// The lobby scene's controller: a row of previews, one per solved stage rebuilt from its stored
// city and one locked preview for the next stage; the camera slides along the row to the preview in
// focus, the arrow buttons and horizontal swipes move the focus, and the play button starts the
// stage in focus. While a window is open (the quit window) the row takes no swipe. A second row,
// switched to by the row button, shows the cities of the latest daily blocks solved
// (daily_record.h), oldest first; its play button plays that day's block again.
//
// Only the previews the camera can see are kept active, so a frame costs what is on screen however
// many cities are stored; the others wait inactive and are switched on as the camera comes by.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/lobby/stage_preview_item.h"
#include "game/ui/window_manager.h"
#include "puzzle/calendar_date.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace skyline {

enum class LobbyRow { Table, Daily };

class Lobby : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::Button> _nextBtn;
    engine::Ref<engine::Button> _lastBtn;
    engine::Ref<engine::Button> _playBtn;
    int32_t _currIndex = 0;               // the preview in focus, equal to its stage index
    engine::Ref<engine::Text> _stagetext; // "Level {0}", 1-based
    engine::Ref<engine::Transform> _previewItemRoot;
    engine::Ref<engine::GameObject> _previewTemplate;         // carries a StagePreviewItem on its root
    std::vector<engine::Ref<StagePreviewItem>> _previewItems; // index i shows stage i
    // Building templates already looked up this visit, by resource path; a path that led to none
    // keeps an empty entry, so it is looked up and reported once.
    std::map<std::string, engine::Ref<engine::GameObject>> _previewBuildings;
    float _interval = 10.0f;                   // between neighbouring previews along the root's x
    engine::Ref<engine::Camera> _camera;       // its transform slides along local x
    engine::Ref<engine::Text> _ThemeText;      // the Name of the stage in focus
    engine::Ref<engine::Text> _bestText;       // optional: the best run of the stage in focus, if solved
    engine::Ref<engine::Button> _rowBtn;       // optional: switches between the two rows
    engine::Ref<engine::Text> _rowText;        // its label: the row it switches to
    engine::Ref<engine::Text> _headingText;    // optional: the row shown
    engine::Ref<WindowManager> _windowManager; // optional: while one of its windows is open the row stays
    engine::Ref<engine::RectTransform> _panel; // optional: the safe-area panel the swipe is measured on
    float _swipeDistance = 300.0f;             // a swipe goes farther, in the panel's design units
    engine::Ref<engine::GameObject> _starRow;  // optional: shown for a solved stage in focus
    std::vector<engine::Ref<engine::GameObject>> _starMarks; // shown up to the stage's best stars
    float _checkTime = 0.1f;                                 // a swipe lasts strictly longer, in seconds
    float _duration = 0.0f;                                  // of the press under way
    glm::vec3 _startPos{0.0f};                               // pointer at the press, in screen pixels
    // Previews within this many intervals of the camera stay active, and as far as it sees besides.
    float _shownRange = 1.5f;

    // Slides the camera to the preview in focus and refreshes the arrows and texts.
    void FocusToCurrPreviewItem();
    void OnNextBtnClick();
    void OnLastBtnClick();
    void OnPlayBtnClick();
    void OnRowBtnClick();

    // For the automation driver.
    [[nodiscard]] int Focus() const { return _currIndex; }
    [[nodiscard]] int PreviewCount() const { return static_cast<int>(_previewItems.size()); }
    [[nodiscard]] std::vector<int> LockedPreviews() const;
    [[nodiscard]] LobbyRow Row() const { return _row; }
    // The days of the daily row's previews, in its order.
    [[nodiscard]] const std::vector<puzzle::CalendarDate>& DailyDays() const { return _dailyDays; }

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // A new preview under the root at slot `position`, inactive until the camera comes near.
    StagePreviewItem* CreatePreview(int position);
    // One template per cell of the stage's stored city (null for an empty cell or a path that
    // leads to no building); empty for a solved stage that has no stored city, which is added to
    // `withoutCity`. A damaged city (entries that do not fit its board, paths to nothing) is
    // warned about once, in one line.
    std::vector<const engine::GameObject*> CityTemplates(int stageIndex, std::vector<int>& withoutCity);
    // The templates of a stored city's paths on a board of n x n, its damage warned about in one line
    // that names `what`.
    std::vector<const engine::GameObject*> TemplatesOf(const std::vector<std::string>& paths, int n,
                                                       const std::string& what);
    void BuildTableRow();
    void BuildDailyRow();
    // Destroys the previews and builds the row's, focused on `focus` (clamped into it).
    void ShowRow(LobbyRow row, int focus);
    // The cached template at `path`; null when nothing is registered there.
    const engine::GameObject* BuildingTemplate(const std::string& path);
    void ShowPreviewsNearCamera();
    // In intervals either side of the camera: as far as it sees along the row, a preview's width
    // beyond, and never below _shownRange.
    [[nodiscard]] float VisibleRange() const;
    // Screen pixels a press must travel to be a swipe.
    [[nodiscard]] float SwipePixels() const;

    // A press counts as a swipe only when it began with no window open: one that started on the
    // quit window's buttons moves nothing behind it when it ends.
    bool _pressOpen = false;
    LobbyRow _row = LobbyRow::Table;
    std::vector<puzzle::CalendarDate> _dailyDays;
    int _shownFirst = 0; // the previews now active: [_shownFirst, _shownLast)
    int _shownLast = 0;
};

} // namespace skyline
