#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"
#include "stream/GameMode.h"
#include "stream/stage/LevelData.h"

class Button;
class CanvasGroup;
class InputPlayer;
class ItemDataManager;
class Label;
class LevelDataGUI;
class MessageDataManager;
class ResolutionConverter;
class SkilButton;

/// The controller of the stream scene, reached as `GameDirector::gm`. GameManagerRules.cpp says what taps, idle ticks
/// and stages are worth. GameManagerWiring.cpp starts the scene, ties the rules to input and timers, saves, and makes
/// every call into the career, the rooms and the online services. The odd spellings are public names.
class GameManager : public Component {
public:
    using GAME_MODE = ::GAME_MODE;

    /// Only the battle switches it.
    GAME_MODE mode = GAME_MODE::NOMAL;
    /// Written by the collaboration.
    bool isCollaboration = false;
    /// A pointer is held on a tap area.
    bool isMouseDown = false;
    LevelData levelData;
    /// The avatar's model.
    Ref<SceneObject> playerObject;

    Ref<Label> chNameLabel;
    Ref<Label> moneyLabel;
    Ref<Label> premiumMoneyLabel;
    Ref<Label> viewLabel;
    Ref<Label> levelLabel;
    Ref<Label> dpsLabel;
    Ref<Label> commentTotalLabel;
    Ref<LevelDataGUI> levelGazeGUI;
    Ref<CanvasGroup> loadingCanvas;
    Ref<Button> tapArea;
    Ref<Button> tapAreaBattle;
    Ref<ItemDataManager> itemManager;
    Ref<ItemDataManager> itemTapManager;
    Ref<MessageDataManager> messageManager;
    Ref<ResolutionConverter> rc;
    /// In the order of the save's records.
    std::vector<Ref<SkilButton>> skilButtonList;
    /// The camera rig, and its world positions without and with a collaboration.
    Ref<SceneObject> cameraRoot;
    Vec3 defaultCameraPos{0};
    Vec3 collaborationCameraPos{0};

    GameManager() { startOrder = StartOrder::Controller; }

    /// The mode of the scene's controller; `NOMAL` in a scene that has none.
    static GAME_MODE CurrentMode();

    // The rules.

    /// Whether that skill is running.
    bool IsSkilExecution(int skilID) const;
    void TapActionNomal(bool isAutoTapMode, bool isPlaySound);
    /// One tap at a screen point. In DPS mode it starts from a second's income plus a tap, without the rank bonus.
    void ClickUpdateValue(float px, float py, float rate, bool isDPSMode, bool isPlaySound);
    void TapActionBattle();
    /// Without a ticket.
    double BattleTapDamage() const;
    /// Ignores `rate`.
    void ClickUpdateValueBattle(float px, float py, float rate);
    /// One idle payment.
    void AcquirableIn1SecondsValue(int rate);
    /// Pays and shows the stage that was just completed.
    void NextStage();
    void ShowCriticalMessage(float rate);
    /// Follows a new view total: its label, its milestones and its tutorial steps.
    void UpdateView();
    /// Offers the offline reward, if one is due.
    void GetReturnReword();
    /// Logs the fame level that those views would give.
    void Reincarnation(double totalViews) const;
    /// Never 0.
    double GetLevel(double currentStage) const;
    void DPSUpdate(int rate);
    void LevelLabelUpdate(double currentStage);
    void UpdateCommentTotalView();

    // The wiring.

    void Init();
    void LoadData();
    bool CheckInitSetting() const;
    /// Takes the tutorial steps that the player's rank has opened. Always false.
    bool TutorialStateCheck();
    void SendTutorialEvent(int tutorialID);
    void UpdateMoney();
    void UpdatePremiumMoney();
    void UpdateGazeData();
    void UpdateChannelName();
    void Save();
    /// Schedules the coin notice, unless notices are off.
    void SendNotice();
    void ShowBanner();
    void ChangeEditScene();
    void ChangeUserRoomScene();
    void ChangeSpringBoneEnabled(bool val);
    void DebugAddMoney();

private:
    /// The skills that change a rule while they run, by `skilID`.
    enum Skill { AutoTap = 1, TapBoost, AlwaysCritical, Generous, DoubleIncome, TapFrenzy };

    float TapRate() const;
    void PayHyperChat();
    void PayComment();

    void Start() override;
    void LoadItems();
    void LoadSkills();
    void ShowLabels();
    void FollowCounters();
    void FollowTaps();
    void FollowMode();
    void StartIdleTick();
    void StartHoldToRepeat();
    void FollowCollaboration();
    /// Unless another request is in flight, which would fail this one at once. Answers whether it asked.
    bool AskServerTime();
    void OnServerTime(const std::string& reply);
    void FollowApplication();
    void LeaveFor(std::string_view scene, int& entryCount);

    // What the rules and the wiring ask of the career.
    bool TakesBattleTaps() const;
    static bool UsesBattleTicket();
    static void AttackRival(double damage);
    static float CollaborationRate();
    static void CheerPartner();
    void OfferReturnReward(double amount);

    InputPlayer* _player = nullptr;
    /// The login bonus has been judged in this scene. Until then the time is asked again when the window regains focus,
    /// once: a server that has failed twice would otherwise hold up and interrupt every return to the window, and the
    /// next opening of the stream asks it anyway.
    bool isBonusJudged = false;
    bool isTimeAskedAgain = false;
};
