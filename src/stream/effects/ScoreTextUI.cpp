#include "stream/effects/ScoreTextUI.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"
#include "stream/effects/ScoreTextManager.h"

void ScoreTextUI::ShowEffect() {
    cg->alpha = 1;
    sq = Play(Tween::MoveBy(Object(), move, flightSeconds)
                  .With(Tween::Field(*cg, &CanvasGroup::alpha, 0, flightSeconds).Eased(Ease::InQuad))
                  .OnComplete([this] { ScoreTextManager::Instance()->Remove(Object()); }));
}
