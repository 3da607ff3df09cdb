#include "stream/skills/SkilButton.h"

#include <algorithm>

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "platform/audio/AudioManager.h"
#include "platform/math/Saturate.h"
#include "platform/services/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stream/GameManager.h"
#include "stream/avatar/AnimationManager.h"
#include "stream/effects/EventManager.h"

namespace {

constexpr int bigTapSkill = 0;
constexpr float bigTapRate = 100;
constexpr int rechargeSkill = 7;

DateTime AYearBefore(DateTime time) {
    const int day = time.Month() == 2 ? std::min(time.Day(), 28) : time.Day();
    return DateTime::FromFields(std::max(time.Year() - 1, 1), time.Month(), day, time.Hour(), time.Minute(),
                                time.Second(), time.kind);
}

}  // namespace

void SkilButton::Start() {
    Log::Debug("初期化スキル");
    CreateCopyData();
    icon->sprite = copyData->icon;
    if (!isDataLoad) StartCharging(DateTime::Now());
    Subscribe(button->clicked, [this] {
        if (currentState == EXECUTION_STATE::READY) SkilExecution();
    });
    Subscribe(Loop().On(Phase::Update), [this] {
        currentState == EXECUTION_STATE::COUNTDOWN ? UpdateRunning(DateTime::Now()) : UpdateCharging(DateTime::Now());
    });
}

void SkilButton::CreateCopyData() {
    if (copyData) return;
    copyData = skilDataRow->Clone();
    recoverTimeMin = copyData->recoverTimeMin;
    effectTimeSec = copyData->effectTimeSec;
}

void SkilButton::LoadData(DateTime lastExecution, EXECUTION_STATE loadState) {
    CreateCopyData();
    StartCharging(lastExecution);
    if (loadState == EXECUTION_STATE::READY) {
        currentState = loadState;
        GazeEffect();
    } else if (loadState == EXECUTION_STATE::COUNTDOWN) {
        nextExecutionTime = lastExecution.AddSeconds(effectTimeSec);
        if (nextExecutionTime <= DateTime::Now()) {
            nextExecutionTime = nextExecutionTime.AddMinutes(recoverTimeMin);
        } else {
            currentState = loadState;
            GazeEffect();
        }
    }
    isDataLoad = true;
}

void SkilButton::StartCharging(DateTime from) {
    currentState = EXECUTION_STATE::CHAGE;
    lastExecutionTime = from;
    nextExecutionTime = from.AddMinutes(recoverTimeMin);
}

void SkilButton::UpdateCharging(DateTime now) {
    // Begun later than now, before the clock was set back: charging again from now takes no longer than a charge.
    if (lastExecutionTime > now) StartCharging(now);
    if (nextExecutionTime > now) {
        // Also a ready skill, when the clock was set back: it has to come out of this again.
        currentState = EXECUTION_STATE::CHAGE;
        StopTween();
        ShowReady(false);
        gaze->fillAmount = static_cast<float>(1 - ShowTimeLeft(now));
    } else if (currentState == EXECUTION_STATE::CHAGE) {
        currentState = EXECUTION_STATE::READY;
        ShowReady(true);
        GazeEffect();
        gaze->fillAmount = 1;
        timeLabel->text = "READY";
    }
}

void SkilButton::UpdateRunning(DateTime now) {
    if (nextExecutionTime > now && now >= lastExecutionTime) {
        gaze->fillAmount = static_cast<float>(ShowTimeLeft(now));
    } else {
        StartCharging(now);
        StopTween();
    }
}

void SkilButton::ShowReady(bool isReady) {
    button->interactable = isReady;
    if (outline->IsEnabled() == isReady) return;
    for (const Ref<Gradient>& gradient : {outline, gazeGrad, iconGrad}) gradient->SetEnabled(isReady);
}

double SkilButton::ShowTimeLeft(DateTime now) {
    const TimeSpan left = nextExecutionTime - now;
    const std::int64_t seconds = left.ticks / TimeSpan::ticksPerSecond;
    timeLabel->text = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return std::min(left.TotalSeconds() / (nextExecutionTime - lastExecutionTime).TotalSeconds(), 1.0);
}

void SkilButton::SkilExecution() {
    Log::Debug("スキル発動");
    CountUp(VQJSaveDataMaanger::Instance()->data.trophyData.skilExecutionCount);
    Service<AudioManager>().Restart(copyData->seName);
    EventManager::Instance()->ShowFeverEffect(0, false);
    EventManager::Instance()->ShowSkillEffect();
    ApplyShot();

    const AnimationDataRowPtr action = copyData->animData->Clone();
    action->isLoop = false;
    AnimationManager::Instance()->PlayAnim(action, true, false, false);
    Play(Tween::Scale(button->Object(), Vec3(1.2f), 0.1).Looped(2, Tween::Loop::Yoyo));
    icon->Object().localScale = Vec3(1);

    if (copyData->type == SkilDataRow::SKILL_TYPE::SHOT) {
        StopTween();
        StartCharging(DateTime::Now());
    } else {
        StopOutline();
        currentState = EXECUTION_STATE::COUNTDOWN;
        lastExecutionTime = DateTime::Now();
        nextExecutionTime = lastExecutionTime.AddSeconds(effectTimeSec);
    }
}

void SkilButton::ApplyShot() {
    GameManager& gm = *GameDirector::Instance()->gm;
    if (copyData->skilID == bigTapSkill) {
        const Vec2 centre = Service<Screen>().Centre();
        gm.ClickUpdateValue(centre.x, centre.y, bigTapRate, true, true);
    } else if (copyData->skilID == rechargeSkill) {
        Log::Debug("スキル再チャージ");
        for (const Ref<SkilButton>& skill : gm.skilButtonList) skill->Chage();
    }
}

void SkilButton::Chage() {
    if (currentState == EXECUTION_STATE::COUNTDOWN) return;
    nextExecutionTime = lastExecutionTime = AYearBefore(DateTime::Now());
    Log::Debug("チャージしました");
}

void SkilButton::GazeEffect() {
    StopTween();
    icon->Object().localScale = Vec3(1);
    outlineTween = Play(Tween::Field(*outline, &Gradient::angle, 360, 1)
                            .Eased(Ease::Linear)
                            .Looped(Tween::forever, Tween::Loop::Restart));
    iconTween =
        Play(Tween::Scale(icon->Object(), Vec3(1.3f), 1).Eased(Ease::Linear).Looped(Tween::forever, Tween::Loop::Yoyo));
}

void SkilButton::StopTween() {
    StopOutline();
    iconTween.Cancel();
}

void SkilButton::StopOutline() {
    outlineTween.Cancel();
    outline->angle = 0;
}

void SkilButton::SetName() {
    Object().name = fmt::format("SkilButton{}", skilDataRow->skilID);
}
