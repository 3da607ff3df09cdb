/*
 * Plays the battle's timelines. AddBattleStaging creates a Stagehand, has it build its overlays,
 * and turns the four cue lists into Timeline objects that the BattleManager starts. When a cue's
 * time comes, Perform moves the camera and passes the signals to Signal, which calls the battle,
 * the EventManager or the Stagehand's own effects. Apart from the timelines, the Stagehand watches
 * both gauges and answers a loss of life with sparks and a jolt of the camera. Timed moves drive
 * the camera's rig and jolts the camera inside it, so the two can overlap.
 */
#include "career/battle/BattleLifeGaze.h"
#include "career/battle/BattleManager.h"
#include "content/Texts.h"
#include "content/career/Battle.h"
#include "content/career/CareerAssets.h"
#include "content/rooms/RoomLayout.h"
#include "content/stream/StreamScene.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/animation/Timeline.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/AnimatedText.h"
#include "stream/GameManager.h"
#include "stream/effects/EventManager.h"

using namespace kit;

namespace {

// How far above its spot LiftRival holds the rival until DropRival lets it fall.
constexpr float outOfSight = 3.6f;

// One ring without speed stays where the hit landed, while six stars fly outwards from it and are
// slowed by drag.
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
    return ParticleSystem::Template("hitSparks", emitters);
}

/// A slanted ribbon that sweeps in with a fighter's name and rank, and out again.
class NamePlate {
public:
    /// It comes from the left when `side` is -1. The one from the right, at 1, also says "VS".
    void Build(SceneObject& parent, std::string name, Color color, float side);
    void Show(std::string name, int rank);

private:
    Ref<CanvasGroup> group;
    Ref<Label> nameLabel;
    Ref<Label> rankLabel;
    // Where the plate waits, relative to its resting place. Build sets it, so Build must run
    // before Show.
    Vec3 offScreen{0};
};

void NamePlate::Build(SceneObject& parent, std::string name, Color color, float side) {
    // The plate reaches 40 units past both sides, so its slanted ends stay off the screen.
    Image& plate = Panel(parent, std::move(name), {Stretch(-40), Around(0.77f, 170)}, Color::White(), 0);
    plate.Object().Add<Gradient>(color.WithAlpha(0.95f), theme::violet.WithAlpha(0.95f), -90.f);
    plate.Object().localRotation = FromEuler({0, 0, 4 * side});
    // Turning the offset along with the plate makes it slide along its own slant. For side 1 the
    // offset is about (1197, 84), for side -1 about (-1197, 84), so both plates come in from the
    // same height.
    offScreen = plate.Object().localRotation * Vec3(1200 * side, 0, 0);
    Edge(plate, theme::text, 5);
    SceneObject& line = Group(plate.Object(), "line", {Centre(680), Stretch()});
    if (side > 0) {
        Text(line, "versus", {Left(0, 170), Stretch()},
             {.size = 112, .color = theme::money, .align = Align::Centre, .outlined = true}, "VS");
    }
    // On the right-hand plate the texts start at 190, past the "VS" that takes the first 170
    // units.
    const Span across = Stretch(side > 0 ? 190 : theme::margin, 0);
    rankLabel = Text(line, "rank", {across, Top(22, 44)},
                     {.size = 34, .color = theme::money, .outlined = true, .icon = "crown"});
    nameLabel = Text(line, "name", {across, Bottom(22, 80)}, {.size = 60, .outlined = true});
    nameLabel->wraps = false;
    group = plate.Object().Add<CanvasGroup>();
    group->SetOpen(false);
}

// The plate starts at offScreen, and moving by -offScreen brings it to 0. The same move again
// carries it out on the opposite side: the left plate goes from -1197 to 0 to 1197. The whole run
// takes 0.16 + 0.8 + 0.14 = 1.1 seconds. Position and alpha are set anew each time because the
// last run left the plate hidden on the far side.
void NamePlate::Show(std::string name, int rank) {
    nameLabel->text = std::move(name);
    rankLabel->text = std::to_string(rank);
    group->alpha = 1;
    SceneObject& plate = group->Object();
    plate.localPosition = offScreen;
    group->Play(Tween::MoveBy(plate, -offScreen, 0.16)
                    .Then(Tween::Pause(0.8))
                    .Then(Tween::MoveBy(plate, -offScreen, 0.14))
                    .OnComplete([group = group] { group->alpha = 0; }));
}

/// Carries out what the timelines call for.
class Stagehand : public Component {
public:
    Stagehand(BattleManager& battle, const StreamScene& scene)
        : battle(battle), gm(scene.gm), lens(scene.camera->Object()) {}

    // Must run before a timeline plays, because the signals use the plates and the flash without
    // checking that they exist.
    void BuildOverlays();
    void Perform(const StageCue& cue);

private:
    void Start() override;
    void Signal(StageSignal signal);
    void MoveCamera(const room::Pose& pose, double seconds);
    void Flash();
    void DropRival();
    void IntroducePlayer();
    void ShowHit(const room::Pose& spot);

    Ref<BattleManager> battle;
    Ref<GameManager> gm;
    /// The camera inside its rig.
    Ref<SceneObject> lens;
    Ref<CanvasGroup> flash;
    NamePlate playerPlate;
    NamePlate rivalPlate;
    // Made once and reused for each hit.
    ObjectTemplate sparks = HitSparks();
    // Holds the running move so that the next can cancel it; jolt does the same for the camera's
    // shake.
    Subscription cameraMove;
    Subscription jolt;
};

void Stagehand::BuildOverlays() {
    Object().Add<Widget>().depth = theme::depth::effects;
    playerPlate.Build(Object(), "playerPlate", Color::Hex(0x1FB5E8), -1);
    rivalPlate.Build(Object(), "rivalPlate", theme::pink, 1);
    flash = Panel(Object(), "flash", {}, Color::Hex(0xFFE9F5), 0).Object().Add<CanvasGroup>();
    flash->SetOpen(false);
}

void Stagehand::Start() {
    // The hint to tap runs for a fixed time, but is true only during the duel.
    auto& hint = EventManager::Instance()->battleEffect->Object().Parent()->Add<CanvasGroup>();
    // The hint is hidden through its parent's alpha, which leaves the effect's own timing alone.
    Watch([this] { return battle->state == BattleManager::BATTLE_STATE::PLAY; },
          [&hint](bool isOn) { hint.alpha = isOn ? 1 : 0; });
    // Pairs each gauge with the place where its fighter stands. The gauges must be in the battle's
    // fields by now, and the lambdas keep copies of the handles.
    for (const auto& [gauge, spot] :
         {std::pair(battle->lifeGazeEnemy, room::rivalSpot), {battle->lifeGazePlayer, room::battleAvatarSpot}}) {
        Watch([gauge] { return gauge->lifeNow; },
              [this, gauge, spot](double life) {
                  // A refill to lifeMax at the start of a battle is a change too, but not a hit.
                  if (life < gauge->lifeMax) ShowHit(spot);
              });
    }
}

// The camera goes first, so a ReturnCamera among the signals of the same cue replaces the move
// that was just begun. Signals run in the order of the file, which is why the closing one comes
// after the cue's other effects.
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
        // Inside the switch, Flash, DropRival and IntroducePlayer name the enumerators, so the
        // methods need this-> in front.
        case Flash: return this->Flash();
        case LiftRival: return battle->targetArea->SetPosition(room::rivalSpot.position + upAxis * outOfSight);
        case DropRival: return this->DropRival();
        case IntroducePlayer: return this->IntroducePlayer();
        case IntroduceRival: return rivalPlate.Show(battle->targetData->streamerName, battle->targetData->streamerRank);
        // Turns the avatar without moving it; FaceViewers turns it back to the angles of its usual
        // spot.
        case FaceRival: return gm->playerObject->SetEulerAngles(room::battleAvatarSpot.angles);
        case FaceViewers: return gm->playerObject->SetEulerAngles(room::avatarSpot.angles);
        case ReturnCamera:
            // A collaboration may have ended meanwhile, which the controller doesn't follow during a battle.
            return MoveCamera(
                {gm->isCollaboration ? gm->collaborationCameraPos : gm->defaultCameraPos, room::streamCamera.angles},
                0.45);
    }
}

// Moves the rig from wherever it is now. The start is captured once and the pose is mixed by a
// share that runs from 0 to 1, so position and rotation arrive together. With InOutQuad, a quarter
// of the time covers 2 * 0.25 * 0.25 = 0.125 of the way, and half the time covers half.
void Stagehand::MoveCamera(const room::Pose& pose, double seconds) {
    // Without this an unfinished move would go on writing to the rig and pull against the new one.
    cameraMove.Cancel();
    SceneObject& rig = *gm->cameraRoot;
    const auto move = [rig = Ref(rig), from = rig.Position(), turned = rig.Rotation(), pose](float share) {
        rig->SetPosition(glm::mix(from, pose.position, share));
        rig->SetRotation(glm::slerp(turned, FromEuler(pose.angles), share));
    };
    cameraMove = Play(Tween::Float([] { return 0.f; }, move, 1, seconds).Eased(Ease::InOutQuad));
}

void Stagehand::Flash() {
    // Set at once rather than faded in, so a flash during another starts again at full strength.
    flash->alpha = 0.9f;
    Play(Tween::Field(*flash, &CanvasGroup::alpha, 0, 0.35).Eased(Ease::InQuad));
}

// Falls from the rival's current position, so without a LiftRival before it there is nothing to
// see.
void Stagehand::DropRival() {
    Play(Tween::MoveTo(*battle->targetArea, room::rivalSpot.position, 0.55).Eased(Ease::OutBounce));
}

void Stagehand::IntroducePlayer() {
    const VQJSaveDataMaanger& saves = *VQJSaveDataMaanger::Instance();
    // A missing name and an empty one are treated alike: both fall back to the text "ladder.you".
    const std::string name = saves.GetChannelName().value_or("");
    playerPlate.Show(name.empty() ? TextRow("ladder.you").GetText() : name, saves.GetRanking());
}

/// Sparks fly from whoever stands there, and the camera is jolted.
void Stagehand::ShowHit(const room::Pose& spot) {
    // Added along the world's axes, not turned with the fighter, so the sparks appear on the same
    // side of both.
    constexpr Vec3 chest{0, 0.62f, 0.5f};
    EventManager::Instance()->ShowAnimSyncEffect(sparks, false).SetPosition(spot.position + chest);
    // The old jolt has to stop before the lens is placed, or its remaining movement would be added
    // to the new one and the lens would not end at 0.
    jolt.Cancel();
    // The sideways kick is opposite in sign to the fighter's x: an x of 2 gives -0.1. The position
    // is set, not added, so quick taps don't push the camera further and further away.
    lens->localPosition = {spot.position.x * -0.05f, 0.015f, -0.06f};
    jolt = Play(Tween::MoveBy(*lens, -lens->localPosition, 0.16).Eased(Ease::OutBack));
}

Timeline& AddTimeline(Stagehand& stagehand, std::string name, const std::vector<StageCue>& cues) {
    auto& timeline = stagehand.Object().AddChild(std::move(name)).Add<Timeline>();
    // The cue is copied into the signal, so the timeline doesn't depend on the list. The Stagehand
    // is held by reference, which works because the timeline is its child.
    for (const StageCue& cue : cues) timeline.AddSignal(cue.at, [&stagehand, cue] { stagehand.Perform(cue); });
    return timeline;
}

}  // namespace

void AddBattleStaging(BattleManager& battle, StreamScene& scene) {
    auto& stagehand = battle.Object().AddChild("staging").Add<Stagehand>(battle, scene);
    // Comes before the timelines exist, so no cue can reach an overlay that hasn't been built.
    stagehand.BuildOverlays();
    const BattleCues& cues = Service<CareerAssets>().battleCues;
    battle.battleStartTimeLine = AddTimeline(stagehand, "battleStartTimeLine", cues.start);
    battle.battleWinTimeLine = AddTimeline(stagehand, "battleWinTimeLine", cues.win);
    battle.battleLoseTimeLine = AddTimeline(stagehand, "battleLoseTimeLine", cues.lose);
    battle.battleEndTimeLine = AddTimeline(stagehand, "battleEndTimeLine", cues.end);
}
