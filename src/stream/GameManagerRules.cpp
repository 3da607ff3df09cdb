/*
 * Works out what taps, idle ticks and completed stages are worth in the stream scene. A normal tap
 * or a tick multiplies an item value by its bonuses, adds the result to the views and deals it to
 * the level as damage; a battle tap goes to the rival instead. NextStage pays money and advances
 * the saved stage, and UpdateView copies the view total into the save and takes tutorial steps.
 * The code relies on singletons and on the controller's references, so the scene must be wired
 * before these methods run.
 */
#include <algorithm>
#include <cmath>

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/text/DoubleExtensions.h"
#include "foundation/time/DateTimeManager.h"
#include "foundation/ui/NewTextManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/input/Input.h"
#include "platform/services/Random.h"
#include "platform/services/Screen.h"
#include "platform/ui/Label.h"
#include "stream/GameManager.h"
#include "stream/avatar/AnimationManager.h"
#include "stream/avatar/CustomPlayerManager.h"
#include "stream/chat/MessageDataManager.h"
#include "stream/effects/EventManager.h"
#include "stream/effects/ScoreTextManager.h"
#include "stream/items/ItemDataManager.h"
#include "stream/skills/SkilButton.h"
#include "stream/stage/IncrementGameManager.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/ViewManager.h"

namespace {

constexpr float debugTapRate = 10000;
/// Taps pay money once the tutorial has passed this step.
constexpr int lastUnpaidStep = 2;
constexpr double shortestAbsenceMinutes = 10;
constexpr double longestAbsenceMinutes = 60;

VQJSaveDataMaanger& Saves() {
    return *VQJSaveDataMaanger::Instance();
}

IncrementGameManager& Formulas() {
    return *IncrementGameManager::Instance();
}

/// Computed in float, whose rounding shows in the views.
double RankBonus() {
    const int count = Saves().GetRankingCount();
    // A count of 3 gives about 1.3 and 10 gives 2. A count of 1 is the exception and gives 1, not
    // 1.1.
    return count == 1 ? 1 : 1 + static_cast<float>(count) * 0.1f;
}

void FloatNumber(Vec2 point, double value, bool isHyperChat = false) {
    ScoreTextManager::Instance()->Create(point.x, point.y, ToReadableString(value), isHyperChat);
}

/// Plays that action of the avatar's row once, unless the avatar is busy with another.
void Act(AnimationDataRowPtr StreamerDataRow::*action) {
    const StreamerDataRowPtr row = CustomPlayerManager::Instance()->currentData;
    AnimationManager& animation = *AnimationManager::Instance();
    if (!row || !((*row).*action) || !animation.IsSameAnimationPlayed(row->baseIdle)) return;
    ((*row).*action)->isLoop = false;
    animation.PlayAnim((*row).*action, true, false, false);
}

}  // namespace

// The first button with that ID decides. A skill that has no button counts as not running.
bool GameManager::IsSkilExecution(int skilID) const {
    for (const Ref<SkilButton>& skill : skilButtonList) {
        if (skill->skilDataRow->skilID == skilID) return skill->currentState == EXECUTION_STATE::COUNTDOWN;
    }
    return false;
}

// Boosts are added to the item multiplier, not multiplied with it: a multiplier of 3 with TapBoost
// and TapFrenzy both running gives 3 + 2 + 10 = 15. Debug money replaces the whole sum.
float GameManager::TapRate() const {
    if (GameDirector::Instance()->isDebugMoney) return debugTapRate;
    auto rate = static_cast<float>(itemTapManager->GetTapMultiplyValue());
    if (IsSkilExecution(TapBoost)) rate += 2;
    if (IsSkilExecution(TapFrenzy)) rate += 10;
    return rate;
}

void GameManager::TapActionNomal(bool isAutoTapMode, bool isPlaySound) {
    // An automatic tap has no pointer position of its own, so its number floats from the middle of
    // the screen.
    const Vec2 point = isAutoTapMode ? Service<Screen>().Centre() : _player->pointer;
    // A manual tap sounds whatever isPlaySound says; an automatic one sounds only if asked.
    ClickUpdateValue(point.x, point.y, TapRate(), false, isPlaySound || !isAutoTapMode);
    Act(&StreamerDataRow::baseAction);
    if (isCollaboration) CheerPartner();
}

void GameManager::ClickUpdateValue(float px, float py, float rate, bool isDPSMode, bool isPlaySound) {
    const double base = isDPSMode ? itemManager->GetBattleDmgValue() : RankBonus() * itemManager->GetClickMoney();
    // With click money 50, a ranking count of 3, rate 2 and a collaboration rate of 1, a normal
    // tap gives about 1.3 * 50 * 2 = 130, as views and as damage alike.
    const double value = base * rate * CollaborationRate();
    FloatNumber({px, py}, value);
    ViewManager::Instance()->AddView(value);
    levelData.Damage(value);

    // Up to step 2 the condition ends before the draw, so no money is paid and no random number is
    // used.
    if (Saves().data.eventData.tutorialProgress > lastUnpaidStep && Service<Random>().Int(0, 10) == 0) {
        Log::Debug("ランダムでお金ゲット");
        // Money leaves out the rank bonus and the collaboration rate that the views get.
        const double money = itemManager->GetBattleDmgValue() * rate;
        BankManager::Instance()->AddMoney(money);
        FloatNumber({px, py}, money);
    }

    Service<AudioManager>().Stop("ClickSE");
    if (isPlaySound) Service<AudioManager>().Play("ClickSE");
}

void GameManager::TapActionBattle() {
    ClickUpdateValueBattle(_player->pointer.x, _player->pointer.y, 1);
    Act(&StreamerDataRow::battleAction);
}

// Reads the item multiplier directly instead of calling TapRate, so the skill boosts and the debug
// rate added there don't reach battle taps.
double GameManager::BattleTapDamage() const {
    return itemManager->GetBattleDmgValue() * static_cast<float>(itemTapManager->GetTapMultiplyValue());
}

void GameManager::ClickUpdateValueBattle(float px, float py, float) {
    double damage = BattleTapDamage();
    if (UsesBattleTicket()) damage *= 2;
    FloatNumber({px, py}, damage);
    AttackRival(damage);
    Service<AudioManager>().Restart("ClickSE");
}

void GameManager::AcquirableIn1SecondsValue(int rate) {
    const double income = itemManager->GetMoneyAcquirableIn1Seconds() * rate * Saves().GetFame() * CollaborationRate();
    ViewManager::Instance()->AddView(income);
    levelData.Damage(income);
    DPSUpdate(rate);
}

// The first payment reads maxLife before Init, while PayHyperChat and PayComment read it
// afterwards, so moving Init can change what is paid.
void GameManager::NextStage() {
    const double stage = Saves().data.playerData.currentStage;
    BankManager::Instance()->AddMoney(Formulas().GetMoney(levelData.maxLife));
    levelData.Init(stage);
    // Looks one stage ahead. If 10 is a level-up stage, completing 9 shows the effect as an
    // announcement, and completing 10 pays the hyper chat and hides it again.
    if (Formulas().IsLevelUp(stage + 1)) EventManager::Instance()->ShowHyperChatEffect();
    Formulas().IsLevelUp(stage) ? PayHyperChat() : PayComment();
    LevelLabelUpdate(stage);
    // The level label above takes the old number, while UpdateCommentTotalView reads the raised
    // one from the save.
    Saves().data.playerData.currentStage = stage + 1;
    UpdateCommentTotalView();
}

void GameManager::PayHyperChat() {
    // Comes on top of the money that NextStage has already paid for the stage.
    const double money = Formulas().GetMoneyBoss(levelData.maxLife) * (IsSkilExecution(Generous) ? 2 : 1);
    BankManager::Instance()->AddMoney(money);
    FloatNumber(Service<Screen>().Centre(), money, true);
    messageManager->CreateData(MessageData::boss, money, false);
    Service<AudioManager>().Restart("LevelUpSE");
    Service<AudioManager>().Restart("LevelUpVoiceSE");

    EventManager& events = *EventManager::Instance();
    events.ShowLevelupEffect();
    events.GetHeyperChatEffect();
    events.HideHyperChatEffect();
}

void GameManager::PayComment() {
    if (Formulas().IsCritical() || IsSkilExecution(AlwaysCritical)) {
        // Generous multiplies a critical comment by a random factor, whereas it simply doubles a
        // hyper chat.
        ShowCriticalMessage(static_cast<float>(IsSkilExecution(Generous) ? Service<Random>().Int(2, 5) : 1));
    } else {
        // A plain comment carries no money of its own.
        messageManager->CreateData(MessageData::plain, 0, false);
    }
    Service<AudioManager>().Restart("MessageSE");
}

void GameManager::ShowCriticalMessage(float rate) {
    const double money = Formulas().GetMoneyCritical(levelData.maxLife) * rate;
    BankManager::Instance()->AddMoney(money);
    messageManager->CreateData(MessageData::critical, money, false);
}

void GameManager::UpdateView() {
    const double view = ViewManager::Instance()->View();
    Saves().data.playerData.view = view;
    viewLabel->text = ToReadableString(view);

    EventManager& events = *EventManager::Instance();
    // An empty name means that there is no milestone to show.
    const std::string milestone = events.EventProgressDataCheck(Saves().data.eventData.eventProgress, view);
    if (!milestone.empty()) events.ShowViewEffect(milestone);

    const int progress = Saves().data.eventData.tutorialProgress;
    // The progress is read once and the branches exclude each other, so one call takes one step at
    // most. A jump from 50 to 5000 views at progress 1 sends step 1 alone; step 3 needs a later
    // call.
    if (progress == 1 && view >= 100) {
        SendTutorialEvent(1);
        events.HideTutorialTapHelp();
        NewTextManager::Instance()->ShowNew(NewTextManager::TYPE::ITEM);
    } else if (progress == 3 && view >= 1000) {
        SendTutorialEvent(3);
        NewTextManager::Instance()->ShowNew(NewTextManager::TYPE::RANK);
    }
}

void GameManager::GetReturnReword() {
    if (!Saves().IsTutorialComplate() || mode != GAME_MODE::NOMAL) return;
    const DateTime left = DateTimeManager::TextConvertDateTimeTime(Saves().data.dateTimeData.appEndTime);
    const double minutes = std::min(DateTimeManager::GetTimeElapsed(left).TotalMinutes(), longestAbsenceMinutes);
    // An absence of 90 minutes at level 7 is capped at 60 and offers 420. Exactly 10 minutes
    // offers nothing, as the limit below has to be exceeded.
    const double amount = std::floor(minutes * GetLevel(Saves().data.playerData.currentStage));
    if (minutes > shortestAbsenceMinutes && amount > 1) {
        Saves().UpdateAppEndTime();
        OfferReturnReward(amount);
    }
}

void GameManager::Reincarnation(double totalViews) const {
    // The cube root of the views counted in units of 1e12, rounded down: 30e12 gives 3, and less
    // than 1e12 gives 0. The result is logged and nothing is changed.
    Log::Debug("名声レベル:{}", DoubleExtensions::ToGeneralString(std::floor(std::pow(totalViews / 1e12, 1.0 / 3))));
}

double GameManager::GetLevel(double currentStage) const {
    const double level = Formulas().GetLevel(currentStage);
    // A 0 here would make the offline reward nothing however long the absence.
    return level == 0 ? 1 : level;
}

void GameManager::DPSUpdate(int rate) {
    // The same product as in AcquirableIn1SecondsValue but without the collaboration rate, so the
    // label shows the income before that factor.
    const double income = itemManager->GetMoneyAcquirableIn1Seconds() * rate * Saves().GetFame();
    dpsLabel->text = fmt::format("{0} / 秒", ToReadableString(income));
}

void GameManager::LevelLabelUpdate(double currentStage) {
    levelLabel->text = ToReadableString(GetLevel(currentStage));
}

void GameManager::UpdateCommentTotalView() {
    // Before the first completed stage the label keeps the text it has.
    if (const double stages = Saves().data.playerData.currentStage; stages >= 1) {
        commentTotalLabel->text = InLanguage("コメント数:", "评论：") + DoubleExtensions::ToGeneralString(stages);
    }
}
