#include "career/battle/BattleLifeGaze.h"
#include "career/battle/BattleManager.h"
#include "content/career/Battle.h"
#include "content/career/CareerAssets.h"
#include "content/rooms/RoomLayout.h"
#include "content/stream/StreamScene.h"
#include "platform/animation/Timeline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "stream/GameManager.h"
#include "stream/effects/EventManager.h"

using namespace kit;

namespace {

ObjectTemplate HitSparks() {
    const std::vector<Emitter> emitters{{.sprite = ParticleSprite::Ring,
                                         .additive = true,
                                         .count = 1,
                                         .life = Vec2(0.22f),
                                         .speed = Vec2(0),
                                         .size = Vec2(0.3f),
                                         .endScale = 3.5f,
                                         .fade = 0.8f},
                                        {.sprite = ParticleSprite::Star,
                                         .colors = {theme::money, theme::text, theme::pink},
                                         .count = 6,
                                         .life = {0.3f, 0.5f},
                                         .flat = true,
                                         .speed = {1.8f, 3},
                                         .drag = 5,
                                         .size = {0.1f, 0.18f},
                                         .endScale = 0.4f,
                                         .spin = 360}};
    return {"hitSparks", [emitters](SceneObject& object) { object.Add<ParticleSystem>(emitters); }};
}

/// Carries out what the timelines call for.
class Stagehand : public Component {
public:
    Stagehand(BattleManager& battle, GameManager& gm) : battle(battle), gm(gm) {}

    void BuildOverlays();
    void Perform(const StageCue& cue);

private:
    void Start() override;
    void Signal(StageSignal signal);
    void MoveCamera(const room::Pose& pose, double seconds);
    void Flash();
    void DropRival();
    void IntroduceRival();
    void Spark(const room::Pose& spot) const;

    Ref<BattleManager> battle;
    Ref<GameManager> gm;
    Ref<CanvasGroup> flash;
    Ref<CanvasGroup> namePlate;
    Ref<Label> rivalName;
    Ref<Label> rivalRank;
    ObjectTemplate sparks = HitSparks();
    Subscription cameraMove;
};

void Stagehand::BuildOverlays() {
    Object().Add<Widget>().depth = theme::depth::effects;
    Image& plate = Panel(Object(), "namePlate", {Stretch(-40), Around(0.17f, 170)}, Color::White(), 0);
    plate.Object().Add<Gradient>(theme::pink.WithAlpha(0.95f), theme::violet.WithAlpha(0.95f), -90.f);
    plate.Object().localRotation = FromEuler({0, 0, 4});
    Edge(plate, theme::text, 5);
    SceneObject& line = Group(plate.Object(), "line", {Centre(680), Stretch()});
    Text(line, "versus", {Left(0, 170), Stretch()},
         {.size = 112, .color = theme::money, .align = Align::Centre, .outlined = true}, "VS");
    rivalRank = Text(line, "rank", {Stretch(190, 0), Top(22, 44)},
                     {.size = 34, .color = theme::money, .outlined = true, .icon = "crown"});
    rivalName = Text(line, "name", {Stretch(190, 0), Bottom(22, 80)}, {.size = 60, .outlined = true});
    namePlate = plate.Object().Add<CanvasGroup>();
    flash = Panel(Object(), "flash", {}, Color::Hex(0xFFE9F5), 0).Object().Add<CanvasGroup>();
    namePlate->SetOpen(false);
    flash->SetOpen(false);
}

void Stagehand::Start() {
    for (const auto& [gauge, spot] :
         {std::pair(battle->lifeGazeEnemy, room::rivalSpot), {battle->lifeGazePlayer, room::battleAvatarSpot}}) {
        Watch([gauge] { return gauge->lifeNow; },
              [this, gauge, spot](double life) {
                  if (life < gauge->lifeMax) Spark(spot);
              });
    }
}

void Stagehand::Perform(const StageCue& cue) {
    if (cue.camera) MoveCamera(*cue.camera, cue.seconds);
    for (const StageSignal signal : cue.signals) Signal(signal);
}

void Stagehand::Signal(StageSignal signal) {
    EventManager& events = *EventManager::Instance();
    switch (signal) {
        using enum StageSignal;
        case BattleStartPlayerAnim: return BattleManager::BattleStartPlayerAnim();
        case BattleStart: return battle->BattleStart();
        case BattleWinPlayerAnim: return battle->BattleWinPlayerAnim();
        case BattleLosePlayerAnim: return battle->BattleLosePlayerAnim();
        case BattleEnd: return battle->BattleEnd();
        case ShowBattleEffect: return events.ShowBattleEffect();
        case ShowBattleStartEffect: return events.ShowBattleStartEffect();
        case ShowBattleWinEffect: return events.ShowBattleWinEffect();
        case ShowBattleLoseEffect: return events.ShowBattleLoseEffect();
        case Confetti: return events.GetHeyperChatEffect();
        case Flash: return this->Flash();
        case DropRival: return this->DropRival();
        case IntroduceRival: return this->IntroduceRival();
        case FaceRival: return gm->playerObject->SetEulerAngles(room::battleAvatarSpot.angles);
        case FaceViewers: return gm->playerObject->SetEulerAngles(room::avatarSpot.angles);
        case ReturnCamera:
            // A collaboration may have ended meanwhile, which the controller doesn't follow during a battle.
            return MoveCamera(
                {gm->isCollaboration ? gm->collaborationCameraPos : gm->defaultCameraPos, room::streamCamera.angles},
                0.45);
    }
}

void Stagehand::MoveCamera(const room::Pose& pose, double seconds) {
    cameraMove.Cancel();
    SceneObject& rig = *gm->cameraRoot;
    const auto move = [rig = Ref(rig), from = rig.Position(), turned = rig.Rotation(), pose](float share) {
        rig->SetPosition(glm::mix(from, pose.position, share));
        rig->SetRotation(glm::slerp(turned, FromEuler(pose.angles), share));
    };
    cameraMove = Play(Tween::Float([] { return 0.f; }, move, 1, seconds).Eased(Ease::InOutQuad));
}

void Stagehand::Flash() {
    flash->alpha = 0.9f;
    Play(Tween::Field(*flash, &CanvasGroup::alpha, 0, 0.35).Eased(Ease::InQuad));
}

void Stagehand::DropRival() {
    constexpr float height = 2.4f;
    battle->targetArea->SetPosition(room::rivalSpot.position + upAxis * height);
    Play(Tween::MoveTo(*battle->targetArea, room::rivalSpot.position, 0.6).Eased(Ease::OutBounce));
}

void Stagehand::IntroduceRival() {
    rivalName->text = battle->targetData->streamerName;
    rivalRank->text = std::to_string(battle->targetData->streamerRank);
    namePlate->alpha = 1;
    namePlate->Object().localPosition = {1100, 77, 0};
    Play(Tween::MoveBy(namePlate->Object(), -namePlate->Object().localPosition, 0.25)
             .Then(Tween::Pause(1.2))
             .Then(Tween::Field(*namePlate, &CanvasGroup::alpha, 0, 0.2)));
}

void Stagehand::Spark(const room::Pose& spot) const {
    constexpr Vec3 chest{0, 0.62f, 0.5f};
    EventManager::Instance()->ShowAnimSyncEffect(sparks, false).SetPosition(spot.position + chest);
}

Timeline& AddTimeline(Stagehand& stagehand, std::string name, const std::vector<StageCue>& cues) {
    auto& timeline = stagehand.Object().AddChild(std::move(name)).Add<Timeline>();
    for (const StageCue& cue : cues) timeline.AddSignal(cue.at, [&stagehand, cue] { stagehand.Perform(cue); });
    return timeline;
}

}  // namespace

void AddBattleStaging(BattleManager& battle, StreamScene& scene) {
    auto& stagehand = battle.Object().AddChild("staging").Add<Stagehand>(battle, scene.gm);
    stagehand.BuildOverlays();
    const BattleCues& cues = Service<CareerAssets>().battleCues;
    battle.battleStartTimeLine = AddTimeline(stagehand, "battleStartTimeLine", cues.start);
    battle.battleWinTimeLine = AddTimeline(stagehand, "battleWinTimeLine", cues.win);
    battle.battleLoseTimeLine = AddTimeline(stagehand, "battleLoseTimeLine", cues.lose);
    battle.battleEndTimeLine = AddTimeline(stagehand, "battleEndTimeLine", cues.end);
}
