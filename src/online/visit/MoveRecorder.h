#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/time/DateTime.h"
#include "online/api/ServerRecords.h"

/// Records the visitor's walk through a room.
class MoveRecorder : public SceneSingleton<MoveRecorder> {
public:
    /// The visitor's own character.
    Ref<SceneObject> target;
    int IntervalFrame = 10;
    int saveLimit = 60;
    /// Positions are floored to multiples of 1 / `keta`.
    int keta = 100;

    std::vector<MoveRecorderData> saveData;
    int cnt = 0;

    int DataSize() const { return cnt; }
    /// The walk so far, with the player's name and look.
    const MoveRecorderServerData& GetData();

private:
    void Start() override;

    void AddPos();

    Vec3 prevPos{0};
    DateTime lastCreateTime;
    MoveRecorderServerData sdata;
};
