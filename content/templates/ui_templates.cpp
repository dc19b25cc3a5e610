#include "content/templates/ui_templates.h"

#include "content/ui/ui_kit.h"
#include "engine/device/handheld.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "engine/services/resources.h"
#include "engine/ui/screen_cover.h"
#include "game/board/block_numbers.h"
#include "game/board/notes_auto_clear_switch.h"
#include "game/board/place_building_wrapper.h"
#include "game/ui/common_win_settle_window.h"
#include "game/ui/quit_window.h"
#include "game/ui/setting_window.h"
#include "game/ui/shape_place.h"
#include "game/ui/window_base.h"
#include "game/ui/window_name.h"

#include <array>
#include <string>
#include <string_view>

namespace skyline::content {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr std::string_view WindowFolder = "Prefabs/UI/Window/";
constexpr float kCardMargin = 10.0f; // the least room kept between a window's card and the screen's edges

struct WindowFrame {
    GameObject* root;
    Transform* card;
    engine::Text* title;
};

// Where a window's card sits on a tall and on a wide screen.
struct CardPlace {
    RectPlace tall, wide;
    [[nodiscard]] static CardPlace Centred(glm::vec2 size) {
        const RectPlace centred = RectPlace::At(edge::Centre, {0, 0}, size);
        return {centred, centred};
    }
};

// Puts the widget where the screen's shape wants it, on every layout pass.
template <class Widget> Widget* ByShape(Widget* widget, const RectPlace& tall, const RectPlace& wide) {
    auto* place = widget->GetGameObject()->template AddComponent<ShapePlace>();
    place->tall = tall;
    place->wide = wide;
    return widget;
}

// The shade and the card every window shares, with a title across the card's top.
WindowFrame MakeFrame(Scene& store, std::string_view name, const CardPlace& cardPlace,
                      const std::string& title, glm::vec4 shadeColour = palette::Shade) {
    GameObject* root = MakeRect(store, std::string(name), nullptr, RectPlace::Fill());
    // Over the whole screen, the strips beside a notch too; it takes presses: nothing under it reacts.
    GameObject* shade = MakeRect(store, "Shade", root->GetTransform(), RectPlace::Fill());
    shade->AddComponent<engine::Image>()->SetColor(shadeColour);
    shade->AddComponent<engine::ScreenCover>();
    engine::Image* card =
        MakePlate(store, "Card", root->GetTransform(), cardPlace.tall, palette::Paper, 56, true);
    // A card larger than the screen allows (one drawn for a tall screen on a wide one) shrinks to fit.
    ByShape(card, cardPlace.tall, cardPlace.wide)->GetComponent<ShapePlace>()->fitMargin = kCardMargin;
    engine::Text* titleText =
        MakeLabel(store, "Title", card->GetTransform(),
                  {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {-80.0f, 120.0f}}, title, 84,
                  palette::Ink);
    return {root, card->GetTransform(), titleText};
}

RectPlace BottomButton(float width, float up = 60.0f) {
    return {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, up}, {width, 150.0f}};
}

// The pivot is the button's centre, set 20 units in from the card's top right corner. At 120 units
// square it therefore sticks out 40 units past both edges.
RectPlace CornerClose() {
    return {{1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-20.0f, -20.0f}, {120.0f, 120.0f}};
}

// Registers the window under its name, its card being the window's backing plate.
void RegisterWindow(const WindowFrame& frame) {
    frame.root->GetComponent<WindowBase>()->_plate = frame.card->GetGameObject();
    engine::Resources::Register(std::string(WindowFolder) + frame.root->Name(), *frame.root);
}

// A line of four buildings with the count seen from each end, the rule in one picture.
void MakeWorkedLine(Scene& store, Transform* card, float top) {
    // Hangs from the card's top centre and takes 300 units downwards: with a top of -700 it ends
    // at -1000, which leaves 20 units before the text that starts at -1020.
    GameObject* picture = MakeRect(store, "Example", card,
                                   {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, top}, {780.0f, 300.0f}});
    // The two counts below are written as fixed texts, not worked out from these heights, so a
    // change here needs new counts and a new look at the comment on them.
    constexpr std::array<int, 4> heights{2, 3, 1, 4};
    constexpr std::array<glm::vec4, 4> colours{
        glm::vec4{0.79f, 0.44f, 0.27f, 1}, glm::vec4{0.85f, 0.56f, 0.33f, 1},
        glm::vec4{0.71f, 0.32f, 0.23f, 1}, glm::vec4{0.89f, 0.68f, 0.43f, 1}};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // The tallest bar, height 4, is 220 units; standing 40 up it reaches 260 and stays within
        // the picture's 300.
        const float h = 55.0f * float(heights[i]);
        // Centres fall at -195, -65, 65 and 195, symmetric about the middle. Bars 110 wide on a
        // step of 130 leave gaps of 20.
        const float x = -195.0f + 130.0f * float(i);
        engine::Image* bar =
            MakePlate(store, "Block", picture->GetTransform(),
                      {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, 40.0f}, {110.0f, h}}, colours[i], 14);
        MakeLabel(store, "Height", bar->GetTransform(), RectPlace::Fill(), std::to_string(heights[i]), 52,
                  palette::White);
    }
    // The strip runs from 28 to 40 units up, so its top meets the foot of the bars. Its width of 0
    // is a difference from the stretched anchors and means the picture's full width.
    MakePlate(store, "Street", picture->GetTransform(),
              {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 28.0f}, {0.0f, 12.0f}}, palette::Ink, 0);
    // Seen from the left: 2, 3 and 4 show, 1 hides behind 3. From the right only the 4.
    MakeLabel(store, "SeenFromLeft", picture->GetTransform(),
              {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 40.0f}, {110.0f, 110.0f}}, "3", 80,
              palette::Accent);
    MakeLabel(store, "SeenFromRight", picture->GetTransform(),
              {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 40.0f}, {110.0f, 110.0f}}, "1", 80,
              palette::Accent);
}

void MakeHelpWindow(Scene& store) {
    // On a phone without a keyboard the keys would only puzzle: the card ends after the moves.
    const bool keys = !engine::Handheld::IsTouchOnly();
    constexpr float keysHeight = 400.0f;
    WindowFrame frame =
        MakeFrame(store, WindowName::HelpWindow,
                  CardPlace::Centred({960.0f, keys ? 2020.0f : 2020.0f - keysHeight}), "How to play");
    // The label wraps each paragraph to the card's width; a line break of its own wrapped again.
    auto line = [&](const std::string& name, float top, float height, const std::string& text) {
        MakeLabel(store, name, frame.card,
                  {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, top}, {-120.0f, height}}, text, 46,
                  palette::Ink, engine::TextAnchor::UpperLeft);
    };
    line("Goal", -180.0f, 250.0f,
         "Build a block of N x N buildings, heights 1 to N. Every row and every column holds each height "
         "once.");
    line("Signs", -440.0f, 250.0f,
         "A sign says how many buildings you see from its side: a taller building hides the smaller ones "
         "behind it.");
    MakeWorkedLine(store, frame.card, -700.0f);
    line("Moves", -1000.0f, 440.0f,
         "Pick a height at the bottom, then tap a cell, or tap a cell first, then a height. 0 empties a "
         "cell; the eraser clears them all. Drag to turn the board; the square button looks from the top.");
    if (keys) {
        line("Keys", -1340.0f, keysHeight,
             "On a keyboard: 0 to N pick a height, the arrows move the cursor, Enter or Space taps, "
             "Backspace empties, Q and E (or [ and ]) turn the board, T looks from the top, H gives a "
             "hint, N writes notes, Ctrl+Z undoes, Ctrl+Y redoes, Esc closes a window or quits.");
    }
    engine::Button* close = MakeButton(store, "Close", frame.card, BottomButton(520.0f, 30.0f), "Got it",
                                       palette::Calm, 64); // under eight lines of keys
    frame.root->AddComponent<WindowBase>()->_closeBtn = close;
    RegisterWindow(frame);
}

void MakeSettingWindow(Scene& store) {
    WindowFrame frame =
        MakeFrame(store, WindowName::SettingWindow, CardPlace::Centred({900.0f, 1160.0f}), "Settings");
    auto row = [&](const std::string& name, float top, const std::string& label, Icon icon) {
        return MakeSwitch(store, name, frame.card,
                          {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, top}, {-140.0f, 140.0f}}, label,
                          icon, palette::Calm);
    };
    engine::Toggle* sound = row("Sound", -210.0f, "Sound", Icon::Sound);
    engine::Toggle* vibrate = row("Vibration", -390.0f, "Vibration", Icon::Vibrate);
    engine::Toggle* autoClear = row("NotesAutoClear", -570.0f, "Auto-clear", Icon::Pencil);
    autoClear->GetGameObject()->AddComponent<NotesAutoClearSwitch>()->_toggle = autoClear;
    engine::Toggle* numbers = row("BlockNumbers", -750.0f, "Numbers on blocks", Icon::TopView);
    numbers->GetGameObject()->AddComponent<BlockNumbersSwitch>()->_toggle = numbers;
    engine::Button* help =
        MakeButton(store, "Help", frame.card, BottomButton(560.0f), "How to play", palette::Accent, 60);
    engine::Button* close =
        MakeIconButton(store, "Close", frame.card, CornerClose(), Icon::Close, palette::Ink);

    auto* window = frame.root->AddComponent<SettingWindow>();
    window->_closeBtn = close;
    window->_soundToggle = sound;
    window->_vibrateToggle = vibrate;
    window->_helpBtn = help;
    RegisterWindow(frame);
}

// The star grows from nothing past its size to 1.3, then settles at 1 while it turns from -40 to 0
// about z. Both curves end at 0.3, so it comes to rest upright and at full size together.
std::shared_ptr<engine::AnimationClip> StarPopClip() {
    auto clip = engine::AnimationClip::Create("StarPop");
    clip->SetCurve("", engine::AnimationClip::Property::LocalScale,
                   {{0.0f, glm::vec3(0.0f)}, {0.18f, glm::vec3(1.3f, 1.3f, 1.0f)}, {0.3f, glm::vec3(1.0f)}});
    clip->SetCurve("", engine::AnimationClip::Property::LocalRotation,
                   {{0.0f, {0.0f, 0.0f, -40.0f}}, {0.3f, {0.0f, 0.0f, 0.0f}}});
    return clip;
}

// The result sheet: along the bottom of the screen under a light shade, so the city stays in view
// above it. On a tall screen the title, the stars, the words and the button are stacked; on a wide
// one the sheet is low and they sit side by side: title over stars, the words, the button.
constexpr glm::vec4 kSheetShade{0.05f, 0.06f, 0.10f, 0.18f};
constexpr float kSheetStarsWide = 600.0f;         // the wide sheet's left part: title and stars
constexpr glm::vec2 kSheetButton{400.0f, 150.0f}; // one size in both arrangements: its plate is drawn for it
constexpr float kSheetWordsWide = kSheetWide.x - kSheetStarsWide - kSheetButton.x - 80.0f;

// Three stars, empty outlines with the golden star over each, which starts unpopped (scale 0).
std::vector<engine::Ref<engine::Animation>> MakeStars(Scene& store, Transform* card, glm::vec4 gold) {
    static const std::shared_ptr<engine::AnimationClip> pop = StarPopClip();
    std::vector<engine::Ref<engine::Animation>> stars;
    for (int i = 0; i < 3; ++i) {
        const float side = i == 1 ? 200.0f : 160.0f; // the middle one larger and raised
        const float raise = i == 1 ? 20.0f : 0.0f;
        const RectPlace tall =
            RectPlace::At(edge::Top, {-200.0f + 200.0f * float(i), -230.0f + raise}, {side, side});
        const RectPlace wide =
            RectPlace::At(edge::TopLeft, {130.0f + 170.0f * float(i), -250.0f + raise}, {side, side});
        engine::Image* slot = ByShape(MakeIcon(store, "StarSlot" + std::to_string(i), card, tall, Icon::Star,
                                               {0.82f, 0.80f, 0.76f, 1.0f}),
                                      tall, wide);
        engine::Image* star = MakeIcon(store, "Star", slot->GetTransform(),
                                       RectPlace::At(edge::Centre, {0, 0}, {side, side}), Icon::Star, gold);
        star->GetTransform()->SetLocalScale(glm::vec3(0.0f));
        auto* animation = star->GetGameObject()->AddComponent<engine::Animation>();
        animation->SetClip(pop);
        stars.emplace_back(animation);
    }
    return stars;
}

void MakeSettleWindow(Scene& store, std::string_view name, const std::string& title,
                      const std::string& message, const std::string& button, glm::vec4 buttonColour) {
    WindowFrame frame = MakeFrame(store, name,
                                  {RectPlace::Pinned(edge::Bottom, {0.0f, kSheetInset}, kSheetTall),
                                   RectPlace::Pinned(edge::Bottom, {0.0f, kSheetInset}, kSheetWide)},
                                  title, kSheetShade);
    frame.title->SetFontSize(64);
    ByShape(frame.title, {edge::TopLeft, edge::TopRight, edge::Top, {0.0f, -30.0f}, {-80.0f, 100.0f}},
            RectPlace::Pinned(edge::TopLeft, {30.0f, -30.0f}, {kSheetStarsWide - 30.0f, 100.0f}));
    auto stars = MakeStars(store, frame.card, {1.0f, 0.80f, 0.22f, 1.0f});
    const float wordsLeft = kSheetStarsWide + 20.0f;
    ByShape(MakeLabel(store, "Message", frame.card, {}, message, 46, palette::Ink),
            {edge::TopLeft, edge::TopRight, edge::Top, {0.0f, -345.0f}, {-80.0f, 110.0f}},
            RectPlace::Pinned(edge::TopLeft, {wordsLeft, -50.0f}, {kSheetWordsWide, 150.0f}));
    engine::Button* next = ByShape(MakeButton(store, "Next", frame.card,
                                              RectPlace::Pinned(edge::Bottom, {0.0f, 40.0f}, kSheetButton),
                                              button, buttonColour, 64),
                                   RectPlace::Pinned(edge::Bottom, {0.0f, 40.0f}, kSheetButton),
                                   RectPlace::Pinned(edge::Right, {-40.0f, 0.0f}, kSheetButton));
    auto* window = frame.root->AddComponent<CommonWinSettleWindow>();
    window->_closeBtn = next;
    window->_starAnims = std::move(stars);
    // The run and the best; a window that has no run to show leaves it empty.
    window->_runText =
        ByShape(MakeLabel(store, "Run", frame.card, {}, "", 44, palette::Calm),
                {edge::TopLeft, edge::TopRight, edge::Top, {0.0f, -470.0f}, {-80.0f, 110.0f}},
                RectPlace::Pinned(edge::TopLeft, {wordsLeft, -220.0f}, {kSheetWordsWide, 150.0f}));
    RegisterWindow(frame);
}

void MakeQuitWindow(Scene& store) {
    WindowFrame frame =
        MakeFrame(store, WindowName::QuitWindow, CardPlace::Centred({900.0f, 640.0f}), "Quit Skyline?");
    MakeLabel(store, "Message", frame.card,
              {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -190.0f}, {-120.0f, 120.0f}},
              "Your cities and progress are saved.", 50, palette::Ink);
    engine::Button* quit =
        MakeButton(store, "Quit", frame.card,
                   {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {-200.0f, 60.0f}, {360.0f, 150.0f}}, "Quit",
                   palette::Calm, 64);
    engine::Button* stay =
        MakeButton(store, "Stay", frame.card,
                   {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {200.0f, 60.0f}, {360.0f, 150.0f}}, "Play on",
                   palette::Accent, 64);
    auto* window = frame.root->AddComponent<QuitWindow>();
    window->_closeBtn = stay;
    window->_quitBtn = quit;
    RegisterWindow(frame);
}

// One palette button: a highlight ring behind a paper plate that holds the height's picture and
// its number. Made in the template store; the palette copies it once per height.
GameObject* MakePaletteButton(Scene& store) {
    GameObject* root =
        MakeRect(store, "PaletteButton", nullptr, RectPlace::At({0.5f, 0.5f}, {0, 0}, kPaletteButtonSize));
    engine::Image* highlight =
        MakePlate(store, "Selected", root->GetTransform(), RectPlace::Fill(-12.0f), palette::Accent, 40);
    highlight->SetSprite(RoundedPlate(int(kPaletteButtonSize.x + 24), int(kPaletteButtonSize.y + 24), 40));
    engine::Button* button =
        MakeButton(store, "Button", root->GetTransform(),
                   RectPlace::At({0.5f, 0.5f}, {0, 0}, kPaletteButtonSize), "", palette::Paper);
    engine::Image* picture =
        MakePlate(store, "Picture", button->GetTransform(),
                  RectPlace::At({0.5f, 0.5f}, {0.0f, 18.0f}, {120.0f, 120.0f}), palette::White, 0);
    engine::Text* number = MakeLabel(store, "Number", button->GetTransform(),
                                     {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 4.0f}, {0.0f, 50.0f}},
                                     "0", 40, palette::Ink);
    auto* wrapper = root->AddComponent<PlaceBuildingWrapper>();
    wrapper->_nameText = number;
    wrapper->_button = button;
    wrapper->_selectedImg = highlight;
    wrapper->_tipImg = picture;
    return root;
}

} // namespace

// Has to run before anything asks for these paths. The palette button has its own constant path;
// the windows register themselves under the window folder.
void RegisterUiTemplates() {
    Scene& store = engine::Resources::TemplateStore();
    engine::Resources::Register(kPaletteButtonPath, *MakePaletteButton(store));
    MakeHelpWindow(store);
    MakeSettingWindow(store);
    MakeSettleWindow(store, WindowName::WinSettleWindow, "Block complete!",
                     "Your city stands. On to the next block!", "Next", palette::Accent);
    MakeSettleWindow(store, WindowName::FailSettleWindow, "Not quite",
                     "Some signs disagree. Have another go.", "Replay", palette::Calm);
    MakeQuitWindow(store);
}

} // namespace skyline::content
