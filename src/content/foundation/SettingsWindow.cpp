/*
 * Lays out seven option rows and a review button in one window, and fits the window's height to
 * whether that button is shown. AddOption turns a list of text keys into a ToggleButton, and a
 * watcher repaints the button from the toggle's current choice. AddSettingsWindow passes each
 * toggle to the SettingUIManager, which shares the window's root with the modal.
 */
#include "content/foundation/SettingsWindow.h"

#include "content/Texts.h"
#include "content/foundation/SharedWindows.h"
#include "foundation/ui/SettingUIManager.h"
#include "foundation/ui/ToggleButton.h"

using namespace kit;

namespace {

constexpr float rowHeight = 104;
constexpr float rowGap = 10;
// Must equal the number of AddOption calls below, as the window's height and the review button's
// place both come from it.
constexpr int optionCount = 7;
// Counts a gap after the last row too: 7 * (104 + 10) = 798, while the rows themselves end at 788.
constexpr float optionsHeight = optionCount * (rowHeight + rowGap);

struct Option {
    std::string name;
    std::string_view icon;
    std::string_view key;
    /// The first of two is "on", and is lit.
    std::vector<std::string_view> choices = {"settings.on", "settings.off"};
};

ToggleButton& AddOption(SceneObject& rows, const Option& option) {
    SceneObject& row = Card(rows, "ToggleButton").Object();
    Icon(row, "glyph", {Left(22, 52), Centre(52)}, option.icon, theme::cyan);
    // Keeps clear of the glyph, which ends at 74, and of the button, which with its margin takes
    // 260 on the right.
    Caption(row, "caption", {Stretch(94, 270), Stretch(theme::tightGap)}, option.key);
    Button& button =
        ActionButton(row, option.name, {Right(10, 250), Centre(theme::touchSize)}, {.icon = "swap-horizontal"});

    auto& toggle = button.Object().Add<ToggleButton>();
    toggle.button = button;
    toggle.label = CaptionOf(button);
    for (const std::string_view choice : option.choices) toggle.systemTextIDList.push_back(TextId(choice));
    // Read from the first key, so the choices must not be empty. An on/off option gets a tone and
    // an icon that follow its state; the language and the quality keep one tone and the swap icon.
    const bool isSwitch = option.choices.front() == "settings.on";
    toggle.Watch([&toggle] { return toggle.currentID; },
                 [&button, isSwitch](int choice) {
                     SetTone(button, !isSwitch ? Tone::Accent : choice == 0 ? Tone::Primary : Tone::Quiet);
                     if (isSwitch) CaptionOf(button).icon = IconCharacter(choice == 0 ? "check" : "close");
                 });
    return toggle;
}

}  // namespace

void AddSettingsWindow(SceneObject& root, Button& opener) {
    constexpr float shortHeight = Window::headerHeight + optionsHeight - rowGap + theme::margin;
    const Window window = AddWindow(root, {.name = "SettingUIManager",
                                           .icon = "settings",
                                           .titleKey = "settings.title",
                                           .height = shortHeight,
                                           .accent = theme::violet});
    ModalBaseManager& modal = AddModal(window);
    modal.Subscribe(opener.clicked, [&modal] { modal.Open(); });

    auto& settings = window.root.Add<SettingUIManager>();
    SceneObject& rows = Column(window.body, "options", {}, rowHeight, rowGap).Object();
    settings.langButton =
        AddOption(rows, {"langButton", "translate", "settings.language", {"settings.japanese", "settings.english"}});
    settings.bgmButton = AddOption(rows, {"bgmButton", "music-note", "settings.sound"});
    settings.voiceButton = AddOption(rows, {"voiceButton", "voice", "settings.voice"});
    settings.noticeButton = AddOption(rows, {"noticeButton", "bell", "settings.notices"});
    settings.vibrationButton = AddOption(rows, {"vibrationButton", "vibrate", "settings.vibration"});
    settings.qualityButton = AddOption(
        rows, {"qualityButton", "image", "settings.quality", {"settings.high", "settings.middle", "settings.low"}});
    settings.physicsButton = AddOption(rows, {"physicsButton", "weather-windy", "settings.physics"});

    // 798 + 6 puts the top at 804, one theme::gap of 16 below the last row.
    Button& review = ActionButton(window.body, "reviewButton", {Stretch(), Top(optionsHeight + 6, theme::buttonHeight)},
                                  {.tone = Tone::Gold, .icon = "star", .key = "settings.review"});
    settings.reviewButton = review.Object();
    settings.storePage = SettingUIManager::ConfiguredStorePage();
    settings.Subscribe(review.clicked, [&settings] { settings.Review(); });
    settings.Watch([&review] { return review.Object().IsActiveSelf(); },
                   [&panel = *window.panel.Get<Widget>()](bool hasReview) {
                       // The button and its gap add 96 + 16 = 112, which takes the body from 788
                       // to 900, just where the button ends.
                       panel.box.y = Centre(shortHeight + (hasReview ? theme::buttonHeight + theme::gap : 0));
                   });
}
