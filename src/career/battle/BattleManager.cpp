/*
 * Runs the duel as a state machine that is driven partly by code and partly by signals from
 * timelines. `BattleStartEvent` stages the opening, `BattleStart` lets the fight begin, and from
 * then on taps and a repeating timer wear down the two gauges. Whichever empties first sets `WIN`
 * or `LOSE` and plays the matching timeline, whose signals show the result and finally reach
 * `BattleEnd`. That removes the rival's model, restores the normal mode and pays out or consoles.
 * `targetData`, `tmpUnit` and the rival's gauge must be set before the start.
 */
#include "career/battle/BattleManager.h"

#include <algorithm>

#include "career/battle/BattleLifeGaze.h"
#include "career/battle/BattleMessage.h"
#include "career/rewards/Payouts.h"
#include "career/tutorial/TutorialManager.h"
#include "foundation/save/SequenceExtensions.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/ui/MessageViewManager.h"
#include "platform/animation/Timeline.h"
#include "platform/audio/AudioManager.h"
#include "platform/math/Saturate.h"
#include "platform/reactive/Routine.h"
#include "platform/ui/Button.h"
#include "stream/GameManager.h"
#include "stream/avatar/AnimationManager.h"
#include "stream/avatar/CustomPlayerManager.h"
#include "stream/avatar/StreamerUnit.h"
#include "stream/effects/EventManager.h"

namespace {

constexpr int winDiamonds = 10;
constexpr int ticksPerAttack = 5;
/// The ranks at which the player is told that the room holds more. It grows at 21 too, without a word.
constexpr int roomGrowthRanks[] = {41, 36, 31, 26, 16, 11};
constexpr int reviewRank = 44;

VQJSaveDataMaanger& Saves() {
    return *VQJSaveDataMaanger::Instance();
}

const StreamerDataRow& Avatar() {
    return *CustomPlayerManager::Instance()->currentData;
}

Routine MessageRead() {
    co_await Wait::Until([] { return !MessageViewManager::Instance()->isOpen; });
}

}  // namespace

void BattleManager::Start() {
    ticketEffectRoot->SetActive(false);
    WireDialogs();
    Subscribe(giveupButton->clicked, [this] {
        // Giving up only empties the gauge. The next `EnemyAttack` finds the player dead and moves
        // the state to `LOSE`, so the loss takes the usual path.
        if (state == BATTLE_STATE::PLAY) lifeGazePlayer->Kill();
    });
    Subscribe(debugWinButton->clicked, [this] {
        if (state != BATTLE_STATE::PLAY) return;
        // The gauge has to be emptied as well, because `BattleEnd` picks the reward by whether the
        // rival is dead.
        lifeGazeEnemy->Kill();
        Win();
    });
    Watch([this] { return state; }, [this](BATTLE_STATE now) { ShowDuel(now == BATTLE_STATE::PLAY); });
    // The count carries over from one battle to the next.
    Every(0.1, [this, ticks = 1]() mutable {
        // The count moves only during `PLAY`, as the first test short-circuits. It starts at 1, so
        // the very first attack comes on the fourth tick, after about 0.4 seconds, and later ones
        // on every fifth, about 0.5 seconds apart.
        if (state != BATTLE_STATE::PLAY || ++ticks % ticksPerAttack != 0) return;
        ticks = 0;
        EnemyAttack();
    });
}

void BattleManager::ShowDuel(bool isShown) {
    tapArea->SetActive(isShown);
    lifeGazeArea->SetActive(isShown);
    giveupButton->Object().SetActive(isShown);
    debugWinButton->Object().SetActive(isShown && GameDirector::Instance()->isDebug);
    if (!isShown) message->Hide();
}

void BattleManager::CreateTargetObject() {
    const StreamerDataRow& rival = *targetData->data;
    tmpUnit = (rival.streamerModel ? rival.streamerModel : debugModel).Instantiate(*targetArea).Get<StreamerUnit>();
    tmpUnit->data = targetData;
    rival.battleStart->isLoop = true;
}

void BattleManager::BattleStartEvent() {
    // The ticket is spent here, but the flag stays set: `BattleStart` still needs it to double the
    // player's life.
    if (_useBattleTicket) Saves().UseBattleTicket();
    ticketEffectRoot->SetActive(_useBattleTicket);
    // The time is taken at the start of the battle. A win calls `BattleTimeReset` at the end; a
    // loss doesn't, so the wait applies.
    Saves().UpdateLastBattleTime();
    CountUp(Saves().data.trophyData.battleCount);
    GameDirector::Instance()->gm->mode = GAME_MODE::BATTLE;

    AudioManager& audio = Service<AudioManager>();
    audio.SetPlaylistVolume(0.25f);
    audio.StopPlaylist();
    audio.StartPlaylist("BattleBGM");
    audio.Play("AudienceHighSE");

    state = BATTLE_STATE::EFFECT;
    battleStartTimeLine->Rewind();
    battleStartTimeLine->Play();
    NextFrame([this] { tmpUnit->PlayAnim(targetData->data->battleStart, false); });
}

void BattleManager::BattleStartPlayerAnim() {
    AnimationManager::Instance()->PlayAnim(Avatar().battleStart, true, false, false);
}

void BattleManager::BattleStart() {
    state = BATTLE_STATE::PLAY;
    lifeGazePlayer->InitPlayer(Avatar(), _useBattleTicket ? 2 : 1);
    EventManager::Instance()->ShowBattleHelpEffect(false);
}

void BattleManager::PlayerAttack(double dmgValue) {
    if (state != BATTLE_STATE::PLAY) return;
    // A rival with a life of 600 loses at most 100 to one tap, so even the strongest player needs
    // about six.
    lifeGazeEnemy->TakeDamage(std::min(lifeGazeEnemy->lifeMax / 6, dmgValue));
    if (lifeGazeEnemy->isDead()) Win();
}

void BattleManager::Win() {
    // Leaving `PLAY` first makes further taps and attacks return early, so a battle can't be won
    // twice or lost after the win.
    state = BATTLE_STATE::WIN;
    tmpUnit->PlayAnim(targetData->data->battleLose, false);
    battleWinTimeLine->Play();
}

void BattleManager::EnemyAttack() {
    if (state != BATTLE_STATE::PLAY) return;
    const StreamerDataRow& rival = *targetData->data;
    tmpUnit->PlayUnlessPlaying(rival.battleAction);
    if (!rival.battleMessageIDList.empty()) {
        message->SetIcon(rival.streamerIcon);
        message->ShowText(SequenceExtensions::RandomAt(rival.battleMessageIDList).GetText());
    }

    const double life = lifeGazePlayer->lifeMax;
    // The damage is a twentieth of the rival's life, held between a thirtieth and a sixth of the
    // player's. For a player with 3000, a rival with 600 would deal 30 and is raised to 100, while
    // one with 60000 would deal 3000 and is cut to 500. So a player who never wins falls after
    // about thirty attacks.
    lifeGazePlayer->TakeDamage(std::max(std::min(lifeGazeEnemy->lifeMax / 20, life / 6), life / 30));
    if (!lifeGazePlayer->isDead()) return;
    state = BATTLE_STATE::LOSE;
    battleLoseTimeLine->Play();
}

void BattleManager::RankUp() {
    int& rank = Saves().data.playerData.currentRank;
    // A smaller number is a better place: 5 becomes 4. The lower bound of 2 keeps rank 1 at 1.
    rank = std::max(rank, 2) - 1;
}

void BattleManager::BattleWinPlayerAnim() {
    // The place changes at this signal, ahead of `BattleEnd`, so that `RewardWin` checks its
    // milestones against the new rank.
    RankUp();
    ShowResult("WinSE", "AudienceWinSE", Avatar().battleWin);
}

void BattleManager::BattleLosePlayerAnim() {
    ShowResult("LoseSE", "AudienceLoseSE", Avatar().battleLose);
}

void BattleManager::ShowResult(const char* sound, const char* audience, AnimationDataRowPtr motion) {
    AudioManager& audio = Service<AudioManager>();
    audio.StopPlaylist();
    audio.Play(sound);
    audio.Play(audience);
    AnimationManager::Instance()->PlayAnim(std::move(motion), true, true, false);
    ticketEffectRoot->SetActive(false);
    EventManager::Instance()->ShowBattleHelpEffect(true);
}

void BattleManager::BattleEnd() {
    GameManager& gm = *GameDirector::Instance()->gm;
    gm.mode = GAME_MODE::NOMAL;
    // Clears a press still held from the duel's tapping, so it doesn't carry on into the normal
    // mode.
    gm.isMouseDown = false;
    state = BATTLE_STATE::NONE;
    tmpUnit->Delete();
    battleEndTimeLine->Play();
    ChangeNomalBGM(0);
    ticketEffectRoot->SetActive(false);
    EventManager::Instance()->DespawnAll();
    // The state is already `NONE` by now, so the rival's gauge tells a win from a loss.
    lifeGazeEnemy->isDead() ? RewardWin() : ConsoleLoss();
}

void BattleManager::ChangeNomalBGM(double sec) {
    After(sec, [] {
        Service<AudioManager>().SetPlaylistVolume(0.5f);
        Service<AudioManager>().StartPlaylist("MainBGM");
    });
}

void BattleManager::RewardWin() {
    EventManager::Instance()->ShowRankUpEffect();
    PayDiamonds(winDiamonds);
    GameDirector::Instance()->gm->TutorialStateCheck();

    const int rank = Saves().GetRanking();
    TutorialManager& tutorial = *TutorialManager::Instance();
    if (std::ranges::count(roomGrowthRanks, rank)) tutorial.ShowTutorial(TutorialDataRow::moreFurniture, true);
    // Rank 44 lies inside the range below, so its tutorial replaces the shop message. Ranks 41 and
    // 36 get both the furniture tutorial and the message.
    if (rank == reviewRank) {
        tutorial.ShowTutorial(TutorialDataRow::reviewRequest, true);
    } else if (rank >= 36 && rank <= 46) {
        // Once the diamonds are read: a message in the window would take their place.
        Run(MessageRead(), [] { MessageViewManager::Instance()->AddRoomShopItem(); });
    }
    Saves().BattleTimeReset();
    Saves().data.eventData.loseCount = 0;
}

void BattleManager::ConsoleLoss() {
    EventProgressData& events = Saves().data.eventData;
    // The tutorial and the free ticket come with the first loss only; the saved flag prevents a
    // second gift.
    if (!events.isInitLose) {
        TutorialManager::Instance()->ShowTutorial(TutorialDataRow::firstLoss, true);
        Saves().AddBattleTicket();
        events.isInitLose = true;
    }
    // Counts the losses since the last win, as `RewardWin` sets it back to zero.
    CountUp(events.loseCount);
}
