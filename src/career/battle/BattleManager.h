#pragma once

#include <memory>

#include "career/ladder/StreamerData.h"
#include "foundation/scenes/SceneSingleton.h"

class BattleLifeGaze;
class BattleMessage;
class Button;
class CanvasGroup;
class Image;
class Label;
class ModalRankManager;
class StreamerUnit;
class Timeline;

/// The tapping duel for the next place on the ladder. BattleManager.cpp runs the duel, which the scene's timelines
/// stage and move along; BattleDialogs.cpp holds the three dialogs that the ladder opens.
class BattleManager : public SceneSingleton<BattleManager> {
public:
    /// `EFFECT` while the start is staged. Taps count only in `PLAY`.
    enum class BATTLE_STATE { NONE, EFFECT, PLAY, WIN, LOSE };

    BATTLE_STATE state = BATTLE_STATE::NONE;
    /// The rival being confirmed or fought, and its model.
    std::shared_ptr<StreamerData> targetData;
    Ref<StreamerUnit> tmpUnit;
    StreamerDataRowPtr collaborationTargetData;
    Ref<ModalRankManager> rankManager;

    // The confirmation.
    Ref<CanvasGroup> confirmView;
    Ref<Label> label;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<SceneObject> ticketRoot;
    Ref<Button> ticketButton;
    SystemTextDataRow ticketUseText;
    SystemTextDataRow ticketCanselText;

    // The wait after a loss.
    Ref<CanvasGroup> confirmAlertView;
    Ref<Label> labelAlert;
    Ref<Button> videoButtonAlert;
    Ref<Button> noButtonAlert;

    // The collaboration's confirmation.
    Ref<CanvasGroup> confirmCollaborationView;
    Ref<Image> iconCollaboration;
    Ref<Label> nameCollaboration;
    Ref<Label> authorCollaboration;
    Ref<Label> labelCollaboration;
    Ref<Label> labelEffectCollaboration;
    Ref<Button> yesButtonCollaboration;
    Ref<Button> noButtonCollaboration;

    // The duel.
    Ref<SceneObject> lifeGazeArea;
    Ref<BattleLifeGaze> lifeGazePlayer;
    Ref<BattleLifeGaze> lifeGazeEnemy;
    Ref<SceneObject> tapArea;
    Ref<Button> giveupButton;
    Ref<Button> debugWinButton;
    Ref<BattleMessage> message;
    Ref<SceneObject> ticketEffectRoot;
    /// Where the rival stands.
    Ref<SceneObject> targetArea;
    /// For a rival whose row has no model.
    ObjectTemplate debugModel;
    Ref<Timeline> battleStartTimeLine;
    Ref<Timeline> battleWinTimeLine;
    Ref<Timeline> battleLoseTimeLine;
    Ref<Timeline> battleEndTimeLine;

    /// A ticket doubles the player's life and damage.
    bool useBattleTicket() const { return _useBattleTicket; }

    /// Opens the confirmation, or the waiting dialog when the last battle was lost too recently.
    void ShowConfirm(std::shared_ptr<StreamerData> sdata);
    void ShowAlertConfirm(std::shared_ptr<StreamerData> sdata, int min);
    void ShowCollaborationConfirm(const StreamerData& sdata);
    void CloseConfirm();
    void CloseAlertConfirm();
    void CloseCollaborationConfirm();
    /// A whole video ends the wait.
    void ADComplate(bool comp);
    static std::string GetBattleText(const StreamerData& data);
    static std::string GetAlertText(const StreamerData& data, int min);
    static std::string GetCollaborationText(const StreamerData& data);

    void CreateTargetObject();
    void BattleStartEvent();
    /// No tap takes more than a sixth of the rival's life.
    void PlayerAttack(double dmgValue);
    /// Takes between a thirtieth and a sixth of the player's life.
    void EnemyAttack();
    static void RankUp();
    void ChangeNomalBGM(double sec);

    // The timelines' signals, in their order.
    static void BattleStartPlayerAnim();
    void BattleStart();
    void BattleWinPlayerAnim();
    void BattleLosePlayerAnim();
    void BattleEnd();

private:
    void Start() override;
    void WireDialogs();
    void OnDialogClick(const Ref<Button>& button, Action action);
    void ShowDuel(bool isShown);
    void Win();
    void ShowResult(const char* sound, const char* audience, AnimationDataRowPtr motion);
    void RewardWin();
    static void ConsoleLoss();

    bool _useBattleTicket = false;
};
