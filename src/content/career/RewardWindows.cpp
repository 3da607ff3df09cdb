/*
 * Builds three prize windows of one design: a picture, an amount and a note, with buttons in the
 * footer. AddPrizeWindow gives the common frame and AddPrize fills its body and returns the label
 * of the amount. The three builders then put a manager on the window's root and hand it that
 * label, its buttons and a modal. No opener is passed in, so opening is left to the managers.
 */
#include "content/career/RewardWindows.h"

#include "career/rewards/CorporateProjectManager.h"
#include "career/rewards/LoginBonusManager.h"
#include "career/rewards/RewardManager.h"
#include "content/foundation/SharedWindows.h"

using namespace kit;

namespace {

// What differs between the pictures of the three windows. The views point at text that the caller
// keeps; here it is string literals, and the struct is used up within the call to AddPrize.
struct Prize {
    std::string_view emoji;
    Color color;
    std::string labelName;
    std::string_view noteKey;
};

// The size is fixed because AddPrize places its parts by fixed offsets: the picture from 10 to
// 240, the amount from 252 to 324 and the note from 334 to 418.
Window AddPrizeWindow(SceneObject& root, std::string name, std::string_view icon, std::string_view titleKey,
                      int depth) {
    return AddWindow(root, {.name = std::move(name),
                            .icon = icon,
                            .titleKey = titleKey,
                            .height = 680,
                            .width = 660,
                            .depth = depth,
                            .accent = theme::money});
}

/// A shining picture over the amount and a line of explanation. Gives the amount's label.
Label& AddPrize(const Window& window, const Prize& prize) {
    SceneObject& stage = Group(window.body, "prize", {Centre(360), Top(10, 230)});
    Glow(stage, "glow", {Centre(170), Centre(170)}, prize.color.WithAlpha(0.5f), 50);
    Icon(stage, "art", {Centre(160), Centre(160)}, prize.emoji);
    Icon(stage, "sparkle", {Left(10, 60), Top(30, 60)}, "✨");
    Icon(stage, "sparkle", {Right(20, 44), Bottom(36, 44)}, "✨");
    Caption(window.body, "note", {Stretch(theme::tightGap), Top(334, 84)}, prize.noteKey,
            {.size = 26, .color = theme::quietText, .align = Align::Centre, .bold = false});
    // The label starts without a text, since the amount is not known here. The caller must pass it
    // to its manager.
    return Text(window.body, prize.labelName, {Stretch(), Top(252, 72)},
                {.size = theme::bigText, .color = prize.color, .align = Align::Centre});
}

// The depth is one step past that of the offline reward, so the two windows do not tie if both are
// open.
void AddLoginBonus(SceneObject& root) {
    const Window window =
        AddPrizeWindow(root, "LoginBonusManager", "calendar-check", "bonus.title", theme::depth::reward + 1);
    auto& bonus = window.root.Add<LoginBonusManager>();
    bonus.infoLabel = AddPrize(window, {"💎", theme::diamond, "infoLabel", "bonus.note"});
    Image& tag = Panel(window.body, "day", {Left(0, 160), Top(4, 52)}, theme::pink, Image::round);
    bonus.dayLabel = Text(tag.Object(), "dayLabel", Inset(6), {.align = Align::Centre});
    bonus.getButton =
        ActionButton(Footer(window), "getButton", {}, {.tone = Tone::Gold, .icon = "gift", .key = "reward.take"});
    // AddModal takes the button itself, so the button must have been made and assigned before this
    // line.
    bonus.modal = AddModal(window, *bonus.getButton);
}

// Both buttons get an empty box, as their parent is the footer. The plain take button goes to the
// modal, and the one that plays a video does not.
void AddOfflineReward(SceneObject& root) {
    const Window window = AddPrizeWindow(root, "RewardManager", "sleep", "away.title", theme::depth::reward);
    auto& reward = window.root.Add<RewardManager>();
    reward.infoLabel = AddPrize(window, {"💰", theme::money, "infoLabel", "away.note"});
    SceneObject& footer = Footer(window);
    reward.getButton =
        ActionButton(footer, "getButton", {}, {.tone = Tone::Gold, .icon = "gift", .key = "reward.take"});
    reward.adButton = ActionButton(footer, "adButton", {}, {.icon = "play-circle", .key = "away.triple"});
    reward.window = AddModal(window, *reward.getButton);
}

// Here the declining button goes to the modal, so the way out of the window does not depend on a
// video.
void AddSponsorOffer(SceneObject& root) {
    const Window window =
        AddPrizeWindow(root, "CorporateProjectManager", "briefcase", "offer.title", theme::depth::offer);
    auto& offer = window.root.Add<CorporateProjectManager>();
    offer.moneyLabel = AddPrize(window, {"💼", theme::money, "moneyLabel", "offer.note"});
    SceneObject& footer = Footer(window);
    offer.canselButton =
        ActionButton(footer, "canselButton", {}, {.tone = Tone::Quiet, .icon = "close", .key = "offer.decline"});
    offer.adButton = ActionButton(footer, "adButton", {}, {.icon = "play-circle", .key = "ad.play"});
    offer.modal = AddModal(window, *offer.canselButton);
}

}  // namespace

void AddRewardWindows(SceneObject& root) {
    AddLoginBonus(root);
    AddOfflineReward(root);
    AddSponsorOffer(root);
}
