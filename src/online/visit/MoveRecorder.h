#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/time/DateTime.h"
#include "online/api/ServerRecords.h"

class CharacterChangeModel;
class ScriptAction;
class WalkingCharacter;

/// Records the visitor's walk through a room, and replays an earlier visitor's as a ghost. The scene has one ghost,
/// which its replay removes.
class MoveRecorder : public SceneSingleton<MoveRecorder> {
public:
    /// The visitor's own character.
    Ref<SceneObject> target;
    int IntervalFrame = 10;
    int saveLimit = 60;
    /// Positions are floored to multiples of 1 / `keta`.
    int keta = 100;

    /// The ghost.
    Ref<WalkingCharacter> moveChara;
    Ref<CharacterChangeModel> modelChangeTarget;
    /// Carries the `ActionList` that a replay fills.
    Ref<SceneObject> actionObject;
    /// Inactive until it is to run that list.
    Ref<SceneObject> triggerMove;
    /// The parent of the points that the ghost walks to.
    Ref<SceneObject> moveCreateRoot;

    std::vector<MoveRecorderData> saveData;
    int cnt = 0;

    int DataSize() const { return cnt; }
    /// The walk so far, with the player's name and look.
    const MoveRecorderServerData& GetData();
    /// Those samples as the player's walk.
    static MoveRecorderServerData PlayersWalk(std::vector<MoveRecorderData> samples);
    /// Replays the log, unless it is empty or the ghost has been used.
    void Load(const MoveRecorderServerData& loadData);

private:
    void Start() override;

    void AddPos();
    void PlaceGhost(const MoveRecorderData& start);
    std::vector<Ref<ScriptAction>> MakeActions(const std::vector<MoveRecorderData>& samples);
    ScriptAction& MakeWait(float wait);
    ScriptAction& MakeTransform(const MoveRecorderData& loadData, float baseY, int index);
    static Vec3 ToPos(const MoveRecorderData& d, float posY) { return {d.x, posY, d.z}; }

    Vec3 prevPos{0};
    DateTime lastCreateTime;
    MoveRecorderServerData sdata;
};
