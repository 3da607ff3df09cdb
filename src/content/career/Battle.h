#pragma once

class BattleManager;
struct StreamScene;

/// How far down the rival's speech bubble reaches, in units from the top of the window.
inline constexpr float battleBubbleBottom = 324;

/// The ladder, the battle and the collaboration.
void AddBattle(StreamScene& scene);

// The battle's parts, each in a file of its own.

/// The three dialogs that the ladder opens.
void AddBattleDialogs(BattleManager& battle);
/// The gauges, the speech bubble and the controls of the duel.
void AddBattleHud(BattleManager& battle);
/// The stage, lights and audience that take the room's place during a battle.
void AddArena(StreamScene& scene);
/// The four timelines, with the camera moves and effects that they call for.
void AddBattleStaging(BattleManager& battle, StreamScene& scene);
