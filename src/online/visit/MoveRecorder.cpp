/*
 * Samples the visitor's position at intervals of frames, and turns a loaded log into scripted
 * actions for the ghost. Recording starts with the scene and goes through `AddPos` until
 * `saveLimit` samples are kept; `GetData` wraps them with the player's look and name. `Load` puts
 * the ghost at the log's first point, fills the action list and then activates its trigger.
 */
#include "online/visit/MoveRecorder.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "online/api/APIManager.h"
#include "online/visit/RoomInfoManager.h"
#include "platform/scripting/Actions.h"
#include "platform/scripting/WalkingCharacter.h"
#include "stream/avatar/CharacterChangeModel.h"

namespace {

/// A sample lies further than this from the one before.
constexpr float shortestStep = 0.5f;

/// Logs hold no heights: this is the floor's.
constexpr float replayHeight = -5.68f;
constexpr float stopDistance = 0.5f;
/// A pause of up to this many seconds is walked through.
constexpr float shortPause = 1;
constexpr float lingerSeconds = 5;

}  // namespace

void MoveRecorder::Start() {
    moveChara->Object().SetActive(false);
    saveData.clear();
    lastCreateTime = DateTime::Now();
    EveryFrame([this, frames = 0]() mutable {
        if (++frames < IntervalFrame) return;
        // Restarts even if `AddPos` then rejects the position, so the next try comes a full
        // interval later.
        frames = 0;
        if (cnt < saveLimit) AddPos();
    });
}

// Standing still adds no sample. The time spent goes into the pause of the next one, which counts
// from the sample before it and so includes the walk between them.
void MoveRecorder::AddPos() {
    const Vec3 position = target->Position();
    if (glm::distance(prevPos, position) <= shortestStep) return;

    // Floors toward negative infinity: with a `keta` of 100, 1.239 becomes 1.23 and -1.231 becomes
    // -1.24.
    const auto floored = [factor = static_cast<float>(keta)](float value) {
        return std::floor(value * factor) / factor;
    };
    const DateTime now = DateTime::Now();
    // The first sample has no predecessor, so its pause is 0.
    const float pause = cnt > 0 ? static_cast<float>((now - lastCreateTime).TotalSeconds()) : 0;
    saveData.push_back({floored(position.x), floored(position.z), pause});
    ++cnt;
    // Keeps the exact position, so that flooring doesn't distort the next distance.
    prevPos = position;
    lastCreateTime = now;
}

// The reference is to `sdata`, which the next call overwrites.
const MoveRecorderServerData& MoveRecorder::GetData() {
    sdata = PlayersWalk(saveData);
    return sdata;
}

MoveRecorderServerData MoveRecorder::PlayersWalk(std::vector<MoveRecorderData> samples) {
    const VQJSaveDataMaanger& save = *VQJSaveDataMaanger::Instance();
    return {save.GetSkinID(), APIManager::GetEncText(save.GetChannelName().value_or("")), std::move(samples)};
}

void MoveRecorder::Load(const MoveRecorderServerData& loadData) {
    // An active ghost is already replaying, and a missing one has finished and been removed.
    if (loadData.data.empty() || !moveChara || moveChara->Object().IsActiveSelf()) return;
    moveChara->Object().SetActive(true);
    modelChangeTarget->ChangeModel(loadData.streamerid);
    PlaceGhost(loadData.data.front());
    const std::string name = APIManager::GetEncText(loadData.name);
    RoomInfoManager::Instance()->EnterRoom(name);

    actionObject->Get<ActionList>()->actions = MakeActions(loadData.data);
    // Comes after the list is filled, since the trigger sets it running.
    triggerMove->SetActive(true);
    // The replay's last action removes the ghost, and that is what announces the exit. The name is
    // captured by value because `loadData` may be gone by then.
    Watch([this] { return !moveChara; },
          [name](bool isGone) {
              if (isGone) RoomInfoManager::Instance()->ExitRoom(name);
          });
}

void MoveRecorder::PlaceGhost(const MoveRecorderData& start) {
    // A log can name any point, but the ghost stays in the room.
    moveChara->Object().SetPosition(moveChara->KeptInArea(ToPos(start, replayHeight)));
}

// A pause belongs before the walk to its own sample. Pauses of 0, 0.8 and 3 seconds give walk,
// walk, wait 3, walk, and then the closing wait of 5 and the removal.
std::vector<Ref<ScriptAction>> MoveRecorder::MakeActions(const std::vector<MoveRecorderData>& samples) {
    std::vector<Ref<ScriptAction>> actions;
    for (int i = 0; i < std::ssize(samples); ++i) {
        if (samples[i].w > shortPause) actions.emplace_back(MakeWait(samples[i].w));
        actions.emplace_back(MakeTransform(samples[i], replayHeight, i));
    }
    actions.emplace_back(MakeWait(lingerSeconds));
    actions.emplace_back(actionObject->Add<RemoveAction>(moveChara->Object()));
    return actions;
}

ScriptAction& MoveRecorder::MakeWait(float wait) {
    return actionObject->Add<WaitAction>(wait);
}

ScriptAction& MoveRecorder::MakeTransform(const MoveRecorderData& loadData, float baseY, int index) {
    SceneObject& marker = moveCreateRoot->AddChild(fmt::format("mv{:02}", index));
    marker.SetPosition(ToPos(loadData, baseY));
    return actionObject->Add<WalkAction>(moveChara, marker, stopDistance);
}
