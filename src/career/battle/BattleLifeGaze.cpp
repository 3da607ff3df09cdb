/*
 * Keeps one side's life and mirrors it in a bar. `Init` and `InitPlayer` work out the maximum in
 * different ways and share `Fill`, which resets the gauge for a new battle. `TakeDamage` and
 * `Kill` then lower the life and set the dead flag, which `BattleManager` polls to settle the
 * duel.
 */
#include "career/battle/BattleLifeGaze.h"

#include <algorithm>
#include <limits>

#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stream/stage/IncrementGameManager.h"

namespace {

/// The first few rivals all have the same small life.
constexpr int beginnerPlaces = 4;
constexpr double beginnerLife = 600;

}  // namespace

void BattleLifeGaze::Init(const StreamerDataRow& d) {
    data = d.Clone();
    const int places = PlayerSaveData::lowestRank - d.streamerRank;
    // The step grows by one for every five places. At 12 places it is 3 + 2 = 5, so the life is
    // that of level 60, times 12. At 4 places or fewer the result gives way to 600.
    const int levelsPerPlace = 3 + places / 5;
    const double life = IncrementGameManager::Instance()->GetStreamerLife(levelsPerPlace * places) * places;
    Fill(d, CurrentText(d.streamerName), places <= beginnerPlaces ? beginnerLife : life);
}

void BattleLifeGaze::InitPlayer(const StreamerDataRow& d, float rate) {
    const VQJSaveDataMaanger& saves = *VQJSaveDataMaanger::Instance();
    const IncrementGameManager& formulas = *IncrementGameManager::Instance();
    const double life = formulas.GetStreamerLife(formulas.GetLevel(saves.data.playerData.currentStage - 1)) * 10 * rate;
    // A life that isn't finite could never run out.
    constexpr double most = std::numeric_limits<double>::max();
    // The comparison is also false for NaN, so that becomes the maximum too.
    Fill(d, saves.GetChannelName().value_or(""), life < most ? life : most);
}

void BattleLifeGaze::Fill(const StreamerDataRow& look, std::string name, double life) {
    _isDead = false;
    lifeMax = lifeNow = life;
    lifeGazeBar->fillAmount = 1;
    nameLabel->text = std::move(name);
    icon->sprite = look.streamerIcon;
    icon->Object().SetActive(icon->sprite != nullptr);
}

void BattleLifeGaze::TakeDamage(double value) {
    lifeNow -= value;
    lifeGazeBar->fillAmount = lifeNow > 0 ? static_cast<float>(std::min(lifeNow / lifeMax, 1.0)) : 0;
    if (lifeNow <= 0) _isDead = true;
}

void BattleLifeGaze::Kill() {
    lifeNow = 0;
    lifeGazeBar->fillAmount = 0;
    _isDead = true;
}
