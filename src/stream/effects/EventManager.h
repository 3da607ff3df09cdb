#pragma once

#include <string>
#include <vector>

#include "foundation/scenes/SceneSingleton.h"
#include "platform/scene/ObjectTemplate.h"

class AnimatedText;
class ParticleSystem;

/// The one entry to the stream's banners, which stay until they are hidden, its pop-ups, which fade by themselves, and
/// its particles. It also decides the view milestones.
class EventManager : public SceneSingleton<EventManager> {
public:
    // Each is on an object with a canvas group.
    Ref<AnimatedText> viewEffect;
    Ref<AnimatedText> hyperChatEffect;
    Ref<AnimatedText> levelUpEffect;
    Ref<AnimatedText> skillEffect;
    Ref<AnimatedText> battleHelpEffect;
    Ref<AnimatedText> battleEffect;
    Ref<AnimatedText> battleStartEffect;
    Ref<AnimatedText> battleWinEffect;
    Ref<AnimatedText> battleLoseEffect;
    Ref<AnimatedText> rankUpEffect;
    Ref<AnimatedText> collaborationText;
    Ref<AnimatedText> tutorialTapHelpText;

    Ref<ParticleSystem> moneyEffect;
    std::vector<Ref<ParticleSystem>> feverEffect;
    /// Nothing reads it: the effects that follow an animation come with its row.
    std::vector<Ref<ParticleSystem>> animSyncEffect;

    // Banners.
    void ShowHyperChatEffect(const std::string& value = {});
    void HideHyperChatEffect();
    void ShowTutorialTapHelp(int tutorialID);
    void HideTutorialTapHelp();
    void ShowBattleHelpEffect(bool isHide);
    void ShowCollaborationEffect();
    void HideCollaborationEffect();

    // Pop-ups. Only the view milestone shows its `value`.
    void ShowViewEffect(const std::string& value);
    void ShowSkillEffect(const std::string& value = {});
    void ShowLevelupEffect(const std::string& value = {});
    void ShowBattleEffect();
    void ShowBattleStartEffect();
    void ShowBattleWinEffect();
    void ShowBattleLoseEffect();
    void ShowRankUpEffect();

    /// The money shower of a hyper chat. The spelling is a public name.
    void GetHeyperChatEffect();
    void ShowFeverEffect(int index, bool isStop);
    /// A pooled instance of the particles, for the caller to place.
    SceneObject& ShowAnimSyncEffect(const ObjectTemplate& effectTemplate, bool isStop);
    /// Returns every pooled object.
    void DespawnAll();

    /// When the views have reached milestone `eventID`, moves the save on to the next one and gives the threshold's
    /// digits; else the empty text.
    std::string EventProgressDataCheck(int eventID, double view);

private:
    void Start() override;
    void ShowPopUp(AnimatedText& player, std::string_view text, double delayTime);
    /// Types the text that `t` holds, and fades it out `delayTime` seconds after its last character.
    void PlayEffect(AnimatedText& t, bool resetText, double delayTime);
};
