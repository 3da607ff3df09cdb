/*
 * Builds the trophy window and the cells of its list. BuildCell gives TrophyDataView its label and
 * button and adds a step that redraws the state, the reward and the bar from the view's data in
 * each frame. AddTrophyWindow then feeds the rows from CareerAssets to TrophyManager, together
 * with the list and the modal, and lets the opener call Open.
 */
#include "content/career/TrophyWindow.h"

#include <algorithm>

#include "career/trophies/TrophyDataManager.h"
#include "career/trophies/TrophyDataView.h"
#include "career/trophies/TrophyManager.h"
#include "content/career/CareerAssets.h"
#include "content/foundation/SharedWindows.h"

using namespace kit;

namespace {

/// How near the player is, from 0 to 1.
float Progress(const TrophySettingDataRow& trophy) {
    // A trophy that has left the state NONE shows a full bar, whatever its counter says now.
    if (trophy.state != TrophyManager::STATE::NONE) return 1;
    constexpr double lowest = PlayerSaveData::lowestRank;
    const double counter = TrophyManager::Counter(trophy.type);
    // A rank improves downwards, so its share is the way covered from the lowest rank. With a
    // lowest rank of 100 and a goal of 11, rank 55 gives 45 / 90 = 0.5. The + 1 keeps the divisor
    // above zero when the goal is the lowest rank itself. Other counters rise, so 3 of 12 gives
    // 0.25.
    const double share = trophy.type == TrophyType::USER_RANK ? (lowest - counter) / (lowest - trophy.value + 1)
                                                              : counter / trophy.value;
    // The test also fails for the NaN that 0 / 0 gives, so such a trophy shows an empty bar. A
    // counter past its goal is held at 1.
    return share > 0 ? static_cast<float>(std::min(share, 1.0)) : 0;
}

void BuildCell(TrophyDataView& view, SceneObject& body) {
    Image& card = Card(body, "card");
    Image& tile = Panel(body, "tile", {Left(theme::gap, 96), Centre(118)}, theme::well.WithAlpha(0.6f));
    Image& cup = Icon(tile.Object(), "cup", {Centre(68), Top(10, 68)}, "trophy");
    Label& reward = Text(tile.Object(), "reward", {Stretch(4), Bottom(8, 30)},
                         {.size = 22, .color = theme::diamond, .align = Align::Centre, .icon = "💎"});
    view.infoLabel = Text(body, "infoLabel", {Stretch(128, 238), Top(14, 88)}, {.size = 28});
    Image& progress = Bar(body, "progress", {Stretch(128, 238), Bottom(20, 22)}, theme::pink, theme::money);
    view.rewardsButton =
        ActionButton(body, "rewardsButton", {Right(12, 216), Centre(theme::buttonHeight)},
                     {.tone = Tone::Gold, .icon = "gift", .labelName = "rewardsButtonLabel", .textSize = 26});
    view.rewardsButtonLabel = CaptionOf(*view.rewardsButton);

    // The icons are looked up once per cell. The array is local, so the lambda must hold a copy of
    // it, while the components can be held by reference.
    const char32_t icons[] = {IconCharacter("lock"), IconCharacter("gift"), IconCharacter("check")};
    // Reading the view's data each frame shows a new state, or another trophy put into the cell,
    // without a call from outside.
    view.EveryFrame(Phase::LateUpdate, [&, icons] {
        using STATE = TrophyManager::STATE;
        const STATE state = view.data.state;
        card.color = state == STATE::REWARDS ? theme::card.Mix(theme::pink, 0.22f) : theme::card;
        cup.color = state == STATE::NONE ? theme::quietText.WithAlpha(0.45f) : theme::money;
        reward.text = std::to_string(view.data.rewordPremiumMoney);
        progress.fillAmount = Progress(view.data);
        // A reward that waits gives index 1, the gift, and a completed trophy gives 2, the check
        // mark. What remains falls to 0, the lock.
        view.rewardsButtonLabel->icon = icons[state == STATE::REWARDS ? 1 : state == STATE::COMPLATE ? 2 : 0];
    });
}

}  // namespace

void AddTrophyWindow(SceneObject& root, Button& opener) {
    const Window window = AddWindow(
        root, {.name = "TrophyManager", .icon = "trophy", .titleKey = "trophies.title", .accent = theme::money});
    SceneObject& listRoot = Group(window.body, "TrophyDataManager");
    auto& list = window.root.Add<TrophyDataManager>();
    list.scroller = List(listRoot, "scroller");
    list.cellViewTemplate = CellTemplate<TrophyDataView>(BuildCell);

    auto& trophies = window.root.Add<TrophyManager>();
    trophies.data = Service<CareerAssets>().trophies;
    trophies.manager = list;
    trophies.modal = AddModal(window);
    trophies.Subscribe(opener.clicked, [&trophies] { trophies.Open(); });
}
