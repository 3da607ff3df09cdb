/*
 * Turns each published gauge into a label text and a bar that runs to the share dealt. The bar's
 * motion is held in `sequence`, and a new gauge cancels it before starting another, unless a
 * flourish is under way. `fillVal` is brought up to date even then, so the run after the flourish
 * has its goal.
 */
#include "stream/stage/LevelDataGUI.h"

#include <utility>

#include "foundation/text/DoubleExtensions.h"
#include "platform/reactive/Broker.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stream/stage/LevelData.h"
#include "stream/wallets/Amount.h"

namespace {

constexpr double runSeconds = 0.2;
constexpr double holdSeconds = 0.5;

}  // namespace

void LevelDataGUI::Start() {
    Subscribe(Broker::Of<LevelData>(), [this](const LevelData& gauge) { UpdateView(gauge); });
}

// With 30 of 100 life left, `fillVal` is 0.7 and the label shows 70 and 100. A gauge not yet sized
// gives 0 / 0, which counts as nothing dealt.
void LevelDataGUI::UpdateView(const LevelData& x) {
    // Lives outgrow a float, so only the share is narrowed.
    fillVal = static_cast<float>(LimitedAmount(1 - x.currentLife / x.maxLife, 1.0));
    label->text = ToReadableString(x.maxLife - x.currentLife) + "/" + ToReadableString(x.maxLife);

    // The first gauge sets the bar at once, so opening the scene doesn't run it up from its
    // authored fill.
    if (!std::exchange(isInit, true)) {
        levelGaze->fillAmount = x.IsLevelUp() ? 0 : fillVal;
    } else if (!isFlourishing) {
        sequence.Cancel();
        x.IsLevelUp() ? Flourish() : RunToFill();
    }
}

void LevelDataGUI::RunToFill() {
    sequence = Play(Tween::Field(*levelGaze, &Image::fillAmount, fillVal, runSeconds));
}

void LevelDataGUI::Flourish() {
    isFlourishing = true;
    sequence = Play(
        Tween::Field(*levelGaze, &Image::fillAmount, 1, runSeconds).Then(Tween::Pause(holdSeconds)).OnComplete([this] {
            // The flag falls before the run starts, so the next hit can cancel that run and steer
            // the bar again.
            isFlourishing = false;
            levelGaze->fillAmount = 0;
            RunToFill();
        }));
}
