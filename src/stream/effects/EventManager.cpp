/*
 * Shows the stream's texts and particles and advances the view milestones. A banner is typed out
 * and stays until its hiding call empties it, while a pop-up passes through `ShowPopUp` to
 * `PlayEffect`, which types, waits, fades and clears it. Particles are either played in place or
 * taken from the object pool. The milestone check changes the save and returns text, but shows
 * nothing itself.
 */
#include "stream/effects/EventManager.h"

#include <cmath>

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/text/LocalizationText.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ObjectPool.h"
#include "platform/tween/Tween.h"
#include "platform/ui/AnimatedText.h"
#include "platform/ui/Widget.h"
#include "stream/effects/PoolDisableParticle.h"
#include "stream/effects/ScoreTextManager.h"

namespace {

constexpr double fadeSeconds = 0.5;
// Milestones run from 0, at 100 views, to this one, at 10 to the power of 12.
constexpr int lastMilestone = 10;

void HideBanner(AnimatedText& banner) {
    banner.StopTypewriter();
    banner.SetText("");
}

void ShowBanner(AnimatedText& banner, std::string_view text) {
    banner.SetText(text);
    banner.StartTypewriter();
}

}  // namespace

void EventManager::Start() {
    // Fever effects stay inactive until `ShowFeverEffect` switches their objects on.
    for (const Ref<ParticleSystem>& effect : feverEffect) effect->Object().SetActive(false);
}

void EventManager::ShowHyperChatEffect(const std::string&) {
    ShowBanner(*hyperChatEffect, InLanguage("<wave>ハイパーチャットチャンス！", "<wave>超级机会"));
}

void EventManager::HideHyperChatEffect() {
    HideBanner(*hyperChatEffect);
}

void EventManager::ShowTutorialTapHelp(int tutorialID) {
    ShowBanner(*tutorialTapHelpText,
               tutorialID == 2
                   ? InLanguage("<bounce>視聴者を1000人あつめよう！", "<bounce>聚集1000名观众！！")
                   : InLanguage("<bounce>画面をタップして\n視聴者にアピールしよう！", "<bounce>点击\n\n吸引观众!"));
}

void EventManager::HideTutorialTapHelp() {
    HideBanner(*tutorialTapHelpText);
}

void EventManager::ShowBattleHelpEffect(bool isHide) {
    // True hides the banner, despite the method's name. The `isStop` flags of the particle methods
    // point the same way.
    if (isHide) return HideBanner(*battleHelpEffect);
    ShowBanner(*battleHelpEffect, InLanguage("<shake>タップしろ！", "<shake>轻拍！"));
}

void EventManager::ShowCollaborationEffect() {
    ShowBanner(*collaborationText, InLanguage("<wave>コラボレーション中", "<wave>协作"));
}

void EventManager::HideCollaborationEffect() {
    HideBanner(*collaborationText);
}

void EventManager::ShowViewEffect(const std::string& value) {
    const std::string format = InLanguage("<bounce>視聴数\n{0}人突破！", "<bounce>超过{0}个观众!");
    // The pattern depends on the language, so it is known only at run time and `fmt::runtime` is
    // needed. A translation with broken braces throws here instead of failing to compile.
    ShowPopUp(*viewEffect, fmt::format(fmt::runtime(format), value), 2);
    Service<AudioManager>().Play("EventSE");
}

void EventManager::ShowSkillEffect(const std::string&) {
    ShowPopUp(*skillEffect, InLanguage("スキル発動！", "技能激活！"), 2);
}

void EventManager::ShowLevelupEffect(const std::string&) {
    ShowPopUp(*levelUpEffect, InLanguage("レベルアップ！", "升级！"), 2);
}

void EventManager::ShowBattleEffect() {
    ShowPopUp(*battleEffect, "点击", 3.5);
}

void EventManager::ShowBattleStartEffect() {
    ShowPopUp(*battleStartEffect, "战斗！", 1);
}

void EventManager::ShowBattleWinEffect() {
    ShowPopUp(*battleWinEffect, "你赢了", 2);
}

void EventManager::ShowBattleLoseEffect() {
    ShowPopUp(*battleLoseEffect, "你输了", 2);
}

void EventManager::ShowRankUpEffect() {
    ShowPopUp(*rankUpEffect, "排名上升", 2);
}

void EventManager::ShowPopUp(AnimatedText& player, std::string_view text, double delayTime) {
    player.SetText(text);
    PlayEffect(player, true, delayTime);
}

void EventManager::PlayEffect(AnimatedText& t, bool resetText, double delayTime) {
    const Ref<CanvasGroup> group = t.Object().Get<CanvasGroup>();
    // The last fade left the group at 0, so without this a second pop-up on the same text would be
    // invisible.
    group->alpha = 1;
    t.StartTypewriter();
    // The handler has to cancel its own subscription, which exists only once `Subscribe` has
    // returned. The shared pointer lets it reach the handle, and keeps that alive after this
    // method ends.
    const auto reaction = std::make_shared<Subscription>();
    *reaction = t.Subscribe(t.textShown, [&t, group, reaction, resetText, delayTime] {
        // Cancelled first, so that the next text typed on this component doesn't set off this fade
        // as well.
        reaction->Cancel();
        t.StopTypewriter();
        // With a delay of 2 the text stands for 2 seconds, fades for 0.5 and is then emptied, 2.5
        // seconds after its last character.
        t.Play(Tween::Pause(delayTime)
                   .Then(Tween::Field(*group, &CanvasGroup::alpha, 0, fadeSeconds))
                   .OnComplete([&t, resetText] {
                       if (resetText) t.SetText("");
                   }));
    });
}

void EventManager::GetHeyperChatEffect() {
    moneyEffect->Play();
}

void EventManager::ShowFeverEffect(int index, bool isStop) {
    // `at` throws for an index outside the list.
    ParticleSystem& effect = *feverEffect.at(index);
    // The object is switched on before `Play`, as `Start` left it inactive.
    effect.Object().SetActive(!isStop);
    isStop ? effect.Stop() : effect.Play();
}

SceneObject& EventManager::ShowAnimSyncEffect(const ObjectTemplate& effectTemplate, bool isStop) {
    ParticleSystem& effect = PoolDisableParticle::Take(effectTemplate);
    // With `isStop` the instance goes straight back to the pool, so the returned reference is to
    // an object that the pool may hand out again.
    isStop ? Service<ObjectPool>().Return(effect.Object()) : effect.Play();
    return effect.Object();
}

void EventManager::DespawnAll() {
    Service<ObjectPool>().ReturnAll();
    if (ScoreTextManager* numbers = ScoreTextManager::Find()) numbers->createCount = 0;
}

std::string EventManager::EventProgressDataCheck(int eventID, double view) {
    if (eventID < 0 || eventID > lastMilestone) return "";
    // Each milestone is ten times the one before: id 0 needs 100 views, id 1 needs 1000.
    const double threshold = std::pow(10.0, eventID + 2);
    // Written as a negation so that a view count that is not a number fails too.
    if (!(view >= threshold)) return "";
    // One call passes one milestone. With 5000 views id 0 saves 1 and gives "100", id 1 saves 2
    // and gives "1000", and id 2 gives nothing. After the last milestone the save holds 11, which
    // the range check turns away.
    VQJSaveDataMaanger::Instance()->data.eventData.eventProgress = eventID + 1;
    return fmt::format("{:.0f}", threshold);
}
