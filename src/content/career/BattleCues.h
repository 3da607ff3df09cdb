#pragma once

#include <optional>
#include <vector>

#include "content/rooms/RoomLayout.h"

class Asset;

/// What a timeline can call for: the battle's own operations, its pop-ups, and the staging's effects.
enum class StageSignal {
    BattleStartPlayerAnim,
    BattleStart,
    BattleWinPlayerAnim,
    BattleLosePlayerAnim,
    BattleEnd,
    ShowBattleEffect,
    ShowBattleStartEffect,
    ShowBattleWinEffect,
    ShowBattleLoseEffect,
    Confetti,
    Flash,
    LiftRival,
    DropRival,
    IntroducePlayer,
    IntroduceRival,
    FaceRival,
    FaceViewers,
    ReturnCamera,
};

/// One moment of a timeline.
struct StageCue {
    double at = 0;
    /// Where the camera goes, and how long it takes; 0 is a cut.
    std::optional<room::Pose> camera;
    double seconds = 0;
    std::vector<StageSignal> signals;
};

/// The four timelines of a battle.
struct BattleCues {
    std::vector<StageCue> start;
    std::vector<StageCue> win;
    std::vector<StageCue> lose;
    std::vector<StageCue> end;

    explicit BattleCues(const Asset& file);
};
