/*
 * Starts the stream scene, ties its events to the game's rules and writes progress back to the
 * save data. Start puts up a default avatar, loads the save into managers and labels, and only
 * then subscribes the handlers, so they work on loaded data. From there taps, timers and mode
 * changes drive play, while wallet and level events refresh the labels. The save data is the
 * shared store: Save gathers skill states and holdings into it before writing, and losing focus,
 * quitting and changing scene all go through Save.
 */
#include "career/battle/BattleManager.h"
#include "career/collaboration/CollaborationManager.h"
#include "career/rewards/LoginBonusManager.h"
#include "career/rewards/RewardManager.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/scenes/SceneName.h"
#include "foundation/text/DoubleExtensions.h"
#include "foundation/time/DateTimeManager.h"
#include "foundation/ui/NameInputManager.h"
#include "foundation/ui/NewTextManager.h"
#include "foundation/ui/SettingUIManager.h"
#include "online/ads/ADManager.h"
#include "online/api/APIManager.h"
#include "online/api/Replies.h"
#include "platform/animation/SpringBone.h"
#include "platform/input/Input.h"
#include "platform/math/Saturate.h"
#include "platform/reactive/Broker.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/Notifications.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/materials/RoomMaterialEditManager.h"
#include "stream/GameManager.h"
#include "stream/TutorialEventData.h"
#include "stream/avatar/AnimationManager.h"
#include "stream/avatar/CustomPlayerManager.h"
#include "stream/effects/EventManager.h"
#include "stream/items/ItemDataManager.h"
#include "stream/skills/NoticeSkilManager.h"
#include "stream/skills/SkilButton.h"
#include "stream/stage/IncrementGameManager.h"
#include "stream/stage/LevelDataGUI.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/Holdings.h"
#include "stream/wallets/PremiumBankManager.h"
#include "stream/wallets/ViewManager.h"

namespace {

VQJSaveDataMaanger& Saves() {
    return *VQJSaveDataMaanger::Instance();
}

void PlayIdle(bool faceReset, bool mute) {
    if (const StreamerDataRowPtr row = CustomPlayerManager::Instance()->currentData) {
        AnimationManager::Instance()->PlayAnim(row->baseIdle, faceReset, false, mute);
    }
}

}  // namespace

// Goes through the director, not an instance of this class, so components such as
// GameModeChangePos can pass it straight to Watch. A scene without a director counts as NOMAL.
GAME_MODE GameManager::CurrentMode() {
    const GameDirector* director = GameDirector::Find();
    return director ? director->gm->mode : GAME_MODE::NOMAL;
}

// Start-up. Later steps rely on earlier ones, and listeners are heard in the order in which they subscribe.

void GameManager::Start() {
    Init();
    LoadData();

    FollowCounters();
    FollowTaps();
    FollowMode();
    StartIdleTick();
    StartHoldToRepeat();
    FollowCollaboration();
    AskServerTime();
    FollowApplication();

    SettingUIManager::Instance()->ApplaySaveDataToUI();
    TutorialStateCheck();
    CollaborationManager::Instance()->Init();
    ADManager::Instance()->InitADCheck();
    if (!CheckInitSetting()) Service<SceneLoader>().LoadAsync(SceneName::TitleScene);
    Every(5, [this] {
        if (mode == GAME_MODE::NOMAL) ShowBanner();
    });
}

void GameManager::Init() {
    _player = Service<Input>().GetPlayer("Player");
    CustomPlayerManager& avatars = *CustomPlayerManager::Instance();
    // The default look goes up before the save is read, so an avatar is already there if LoadData
    // meets an unknown skin.
    avatars.CreatePlayer(avatars.defaultPlayerData);
    PlayIdle(false, false);
}

void GameManager::LoadData() {
    // Must come first: the view count, stage, skills, skin and room below are read from what it
    // fills in.
    Saves().Load();
    itemManager->Init();
    itemTapManager->Init();
    BankManager::Instance()->Load();
    PremiumBankManager::Instance()->Load();
    ViewManager::Instance()->LoadData(Saves().data.playerData.view);
    LoadItems();

    const double stage = Saves().data.playerData.currentStage;
    levelData.LoadData(stage, Saves().data.playerData.gazeCurrentLife);
    ShowLabels();
    Saves().UpdateLang(Saves().GetLang());
    LoadSkills();
    if (IncrementGameManager::Instance()->IsLevelUp(stage)) EventManager::Instance()->ShowHyperChatEffect();
    // Init has already put on the default skin, so loading it again would only rebuild the avatar.
    if (Saves().GetSkinID() != PlayerSaveData::defaultSkin)
        CustomPlayerManager::Instance()->LoadData(Saves().GetSkinID());
    KardosetSettingData::Instance()->Load();
    RoomMaterialEditManager::Instance()->LoadData(Saves().GetRoomData(0).roomMatData);
    GetReturnReword();
}

void GameManager::LoadItems() {
    itemManager->lastShowItemID = Saves().data.eventData.lastShowItemID;
    itemManager->CreateData();
    itemTapManager->lastShowItemID = Saves().data.eventData.lastShowItemTapMultiplayID;
    itemTapManager->CreateData();
}

void GameManager::LoadSkills() {
    const std::vector<SkilSaveData>& records = Saves().data.skilData;
    // Records and buttons pair up by index, and the shorter list sets the limit: with 8 records
    // and 7 buttons the eighth is neither read here nor changed by Save.
    for (std::size_t i = 0; i < std::min(records.size(), skilButtonList.size()); ++i) {
        skilButtonList[i]->LoadData(DateTimeManager::TextConvertDateTimeTime(records[i].lastExecution),
                                    records[i].state);
    }
}

void GameManager::ShowLabels() {
    DPSUpdate(1);
    LevelLabelUpdate(Saves().data.playerData.currentStage - 1);
    levelGazeGUI->UpdateView(levelData);
    UpdateCommentTotalView();
    UpdateChannelName();
}

bool GameManager::CheckInitSetting() const {
    return Saves().data.eventData.isInit;
}

// Subscriptions.

void GameManager::FollowCounters() {
    Subscribe(Broker::Of<NameInputManager>(), [this](const NameInputManager&) { UpdateChannelName(); });
    Subscribe(levelData.onComplate, [this](const LevelData&) { NextStage(); });
    // Damage only updates the life value in memory, which a later Save writes out. The wallet
    // handlers below call their manager's Save on each change.
    Subscribe(levelData.onDamage, [this](const LevelData&) { UpdateGazeData(); });
    Subscribe(BankManager::Instance()->moneyUpdateEvent, [this](double) { UpdateMoney(); });
    Subscribe(PremiumBankManager::Instance()->moneyUpdateEvent, [this](int) { UpdatePremiumMoney(); });
    Subscribe(ViewManager::Instance()->viewUpdateEvent, [this](double) { UpdateView(); });
}

void GameManager::FollowTaps() {
    Subscribe(tapArea->pointerDown, [this](const PointerEvent&) {
        if (mode != GAME_MODE::NOMAL) return;
        isMouseDown = true;
        TapActionNomal(false, true);
    });
    // Ten checks a second, so a running AutoTap skill gives at most about ten taps a second, and
    // none during a battle.
    Every(0.1, [this] {
        if (mode != GAME_MODE::NOMAL || !IsSkilExecution(AutoTap)) return;
        Log::Debug("自動タップ実行中");
        TapActionNomal(true, true);
    });
    Subscribe(tapAreaBattle->pointerDown, [this](const PointerEvent&) {
        if (!TakesBattleTaps()) return;
        isMouseDown = true;
        TapActionBattle();
    });
    // Release is heard from both areas and without a mode check, so a press begun before a mode
    // change can still be ended after it.
    for (const Ref<Button>& area : {tapArea, tapAreaBattle}) {
        Subscribe(area->pointerUp, [this](const PointerEvent&) { isMouseDown = false; });
    }
}

void GameManager::FollowMode() {
    // The idle row is played muted, which also silences a voice that is still speaking.
    Watch([this] { return mode; }, [this](GAME_MODE) { NextFrame([] { PlayIdle(true, true); }); });
}

/// Pays on every second tick, beginning with the first. A battle pauses the count without resetting it.
void GameManager::StartIdleTick() {
    // Starting at 1, the first tick makes 2 and pays, and the count returns to 0; the next tick
    // makes 1 and skips. At half a second a tick, that is one payment a second. Testing the mode
    // before the increment is what pauses the count.
    Every(0.5, [this, ticks = 1]() mutable {
        if (mode != GAME_MODE::NOMAL || ++ticks % 2 != 0) return;
        ticks = 0;
        AcquirableIn1SecondsValue(IsSkilExecution(DoubleIncome) ? 2 : 1);
    });
}

void GameManager::StartHoldToRepeat() {
    // Repeats up to fifty times a second, but only with the director's debug flag on; otherwise
    // holding adds nothing to the tap made on pointerDown.
    Every(0.02, [this] {
        if (!isMouseDown || !GameDirector::Instance()->isDebug) return;
        if (mode == GAME_MODE::NOMAL) TapActionNomal(false, true);
        if (TakesBattleTaps()) TapActionBattle();
    });
}

void GameManager::FollowCollaboration() {
    Watch([this] { return isCollaboration; },
          [this](bool together) {
              if (mode != GAME_MODE::NOMAL) return;
              Play(Tween::MoveTo(*cameraRoot, together ? collaborationCameraPos : defaultCameraPos, 0.5));
          });
}

// Returns whether a request was started; false means there is no API manager or its isWebRequest
// flag is set. FollowApplication relies on this result to keep its retry.
bool GameManager::AskServerTime() {
    APIManager* api = APIManager::Instance();
    if (!api || api->isWebRequest) return false;
    Run(api->GetTimeAsync(), [this, api] { OnServerTime(api->result); });
    return true;
}

void GameManager::OnServerTime(const std::string& reply) {
    if (reply == APIManager::RES_ERROR) {
        Log::Debug("取得失敗");
        APIManager::Instance()->ShowFailure();
        isBonusJudged = LoginBonusManager::Instance()->ShowLoginBounsWithoutServer();
        return;
    }
    isBonusJudged = true;
    Log::Debug("現在時刻:{}", reply);
    const std::optional<DateTime> parsed = replies::ReadTime(reply);
    // A reply that can't be parsed still counts as judged, with DateTime::Now() standing in for
    // the server's time.
    const DateTime time = parsed.value_or(DateTime::Now());
    Log::Debug("{}{}/{:02}/{:02} {}:{:02}:{:02}", parsed ? "変換成功:" : "変換失敗:", time.Year(), time.Month(),
               time.Day(), time.Hour(), time.Minute(), time.Second());
    LoginBonusManager::Instance()->ShowLoginBouns(time);
}

void GameManager::ShowBanner() {
    if (!Service<AdNetwork>().IsBannerOnScreen()) ADManager::ShowBanner(BannerPosition::Bottom, BannerType::Adaptive);
}

void GameManager::UpdateMoney() {
    BankManager::Instance()->Save();
    moneyLabel->text = ToReadableString(BankManager::Instance()->Money());
}

void GameManager::UpdatePremiumMoney() {
    PremiumBankManager::Instance()->Save();
    premiumMoneyLabel->text = ToReadableString(PremiumBankManager::Instance()->Money());
}

void GameManager::UpdateGazeData() {
    Saves().data.playerData.gazeCurrentLife = levelData.currentLife;
}

void GameManager::UpdateChannelName() {
    chNameLabel->text = Saves().GetChannelName().value_or("");
}

// Save points.

void GameManager::FollowApplication() {
    Subscribe(Service<Application>().focusChanged, [this](bool focused) {
        if (focused) {
            Service<Notifications>().CancelScheduled();
            GetReturnReword();
            // One retry at most. The flag takes AskServerTime's result, so when no request could
            // be started it stays false and the next return of focus may try again.
            if (!isBonusJudged && !isTimeAskedAgain) isTimeAskedAgain = AskServerTime();
        } else {
            SendNotice();
            // Both times must be updated before Save, which writes the data as it stands.
            Saves().UpdateTotalPlayTime();
            Saves().UpdateAppEndTime();
            Save();
        }
    });
    Subscribe(Service<Application>().quitting, [this] {
        Saves().UpdateTotalPlayTime();
        Save();
    });
}

void GameManager::Save() {
    // The reverse of LoadSkills, with the same pairing and text form of the time. The buttons hold
    // the live state, so without this copy the records would keep their old values.
    std::vector<SkilSaveData>& records = Saves().data.skilData;
    for (std::size_t i = 0; i < std::min(records.size(), skilButtonList.size()); ++i) {
        records[i].lastExecution = DateTimeManager::DateTimeConvertText(skilButtonList[i]->lastExecutionTime);
        records[i].state = skilButtonList[i]->currentState;
    }
    CopyHoldingsToSave();
    Saves().Save();
}

void GameManager::SendNotice() {
    // One hour. Regaining focus cancels the notice, so a shorter absence shows none; a nonzero
    // noticeetting turns it off.
    constexpr int delaySeconds = 3600;
    if (Saves().data.systemData.noticeetting != 0) return;
    Service<Notifications>().Schedule({.channelId = GameDirector::channelId,
                                       .title = InLanguage("お知らせ", "INFO"),
                                       .text = InLanguage("コインがたまったよ", "GET COIN!!"),
                                       .badgeCount = 1},
                                      delaySeconds);
}

void GameManager::ChangeEditScene() {
    LeaveFor(SceneName::EditScene, Saves().data.trophyData.inEditRoomCount);
}

void GameManager::ChangeUserRoomScene() {
    LeaveFor(SceneName::UserRoomScene, Saves().data.trophyData.inUserRoomCount);
}

// entryCount refers into the trophy data, so it is counted before Save to be part of that write.
// The load waits a frame so that the loading canvas can open first. scene is held as a view until
// then, so its text must outlive this call.
void GameManager::LeaveFor(std::string_view scene, int& entryCount) {
    ADManager::HideBanner();
    Saves().UpdateTotalPlayTime();
    Saves().UpdateAppEndTime();
    CountUp(entryCount);
    Save();
    loadingCanvas->SetOpen(true);
    NextFrame([scene] { Service<SceneLoader>().LoadAsync(scene); });
}

// The tutorial's gates.

bool GameManager::TutorialStateCheck() {
    using Badge = NewTextManager::TYPE;
    NewTextManager& badges = *NewTextManager::Instance();
    const int progress = Saves().data.eventData.tutorialProgress;
    const int rank = Saves().GetRanking();

    // Ranks improve downwards. With progress 6 and rank 47, event 6 is sent and the EDIT badge
    // shown, then the check stops, because event 7 needs rank 46 or lower.
    if (progress == 4 && rank <= 49) {
        SendTutorialEvent(4);
    } else if (progress == 5 && rank <= 48) {
        NoticeSkilManager::Instance()->Show(0);
        badges.ShowNew(Badge::HELP);
    }
    if (rank >= 48) return false;
    // Events 6 and 7 depend on rank alone and are sent again on each call that gets this far;
    // progress decides only about the badges.
    SendTutorialEvent(6);
    if (progress == 6) badges.ShowNew(Badge::EDIT);
    if (rank >= 47) return false;
    SendTutorialEvent(7);
    if (progress == 7) badges.ShowNew(Badge::WRANK);

    // From rank 45 on, every fifth rank brings the next skill.
    for (int skill = 1; skill <= 7; ++skill) {
        // Skill 1 needs progress 8 and rank 45 or lower, skill 2 progress 9 and rank 40, skill 7
        // progress 14 and rank 15. Progress is fixed during the call, so at most one skill
        // matches.
        if (progress == 7 + skill && rank <= 50 - 5 * skill) NoticeSkilManager::Instance()->Show(skill);
    }
    return false;
}

void GameManager::SendTutorialEvent(int tutorialID) {
    Broker::Publish(TutorialEventData{tutorialID});
}

void GameManager::ChangeSpringBoneEnabled(bool val) {
    if (!playerObject) return;
    for (SpringBone* bone : playerObject->GetAllInChildren<SpringBone>()) bone->SetEnabled(val);
}

void GameManager::DebugAddMoney() {
    if (!GameDirector::Instance()->isDebug) return;
    BankManager::Instance()->AddMoney(99999999999);
    PremiumBankManager::Instance()->AddMoney(1000000);
    // 20 lies beyond 14, the highest progress that TutorialStateCheck compares with, so no badge
    // or skill notice follows from it.
    Saves().data.eventData.tutorialProgress = 20;
    Saves().data.playerData.currentRank = 1;
}

// What the rules ask of the career.

bool GameManager::TakesBattleTaps() const {
    // The mode is tested first, so BattleManager is consulted only during a battle.
    return mode == GAME_MODE::BATTLE && BattleManager::Instance()->state == BattleManager::BATTLE_STATE::PLAY;
}

bool GameManager::UsesBattleTicket() {
    return BattleManager::Instance()->useBattleTicket();
}

void GameManager::AttackRival(double damage) {
    BattleManager::Instance()->PlayerAttack(damage);
}

float GameManager::CollaborationRate() {
    return CollaborationManager::Instance()->GetDPSRate();
}

void GameManager::CheerPartner() {
    CollaborationManager::Instance()->PlayAnim();
}

void GameManager::OfferReturnReward(double amount) {
    RewardManager::Instance()->OpenRewardWindow(amount);
}
