/*
 * Builds the consent dialog and puts its manager on the dialog's root, which stays active while
 * the view itself is hidden. The rest creates the texts and the two answer buttons and hands the
 * manager references to them.
 */
#include "content/online/ConsentWindow.h"

#include "content/kit/Window.h"
#include "online/ads/ADManager.h"

using namespace kit;

void AddAdManager(SceneObject& root) {
    const Window window = AddWindow(root, {.name = "ADManager",
                                           .icon = "shield",
                                           .titleKey = "consent.title",
                                           .height = 740,
                                           .depth = theme::depth::consent,
                                           .accent = theme::cyan,
                                           .viewName = "adSettingWindow"});
    auto& ads = window.root.Add<ADManager>();
    ads.isDebug = false;
    ads.adSettingWindow = window.view;
    // A `Top` box takes an offset and a height, so the parts stack without touching: the picture
    // ends at 118, the label runs from 130 to 350 and the note from 360 to 480.
    Icon(window.body, "art", {Centre(110), Top(8, 110)}, "📺");
    ads.infoLabel =
        Text(window.body, "infoLabel", {Stretch(theme::tightGap), Top(130, 220)}, {.size = 44, .align = Align::Centre});
    Caption(window.body, "note", {Stretch(theme::tightGap), Top(360, 120)}, "consent.note",
            {.size = 26, .color = theme::quietText, .align = Align::Centre, .bold = false});

    SceneObject& footer = Footer(window);
    ads.adRandomSettingButton =
        ActionButton(footer, "adRandomSettingButton", {},
                     {.tone = Tone::Accent, .icon = "shuffle-variant", .labelName = "adRandomSettingButtonText"});
    ads.adPersonalizedSettingButton =
        ActionButton(footer, "adPersonalizedSettingButton", {},
                     {.tone = Tone::Accent, .icon = "account", .labelName = "adPersonalizedSettingButtonText"});
    // Both buttons are made without a `key`, so the manager is given their captions as well as the
    // buttons. The buttons have to exist by now, since both are dereferenced here.
    ads.adRandomSettingButtonText = CaptionOf(*ads.adRandomSettingButton);
    ads.adPersonalizedSettingButtonText = CaptionOf(*ads.adPersonalizedSettingButton);
    // Closing the window is no consent.
    CloseThrough(window, *ads.adRandomSettingButton);
}
