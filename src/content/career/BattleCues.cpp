/*
 * Turns the battle's asset file into four checked lists of cues. ReadTimeline reads one list row
 * by row, ReadSignal maps the names in a row to StageSignal values, and the constructor names the
 * signal that must close each list. A file that breaks a rule is reported through Require while it
 * is being read, before a battle plays.
 */
#include "content/career/BattleCues.h"

#include <algorithm>

#include "content/assets/Asset.h"

namespace {

StageSignal ReadSignal(const Asset& name) {
    using enum StageSignal;
    return name.OneOf<StageSignal>({{"BattleStartPlayerAnim", BattleStartPlayerAnim},
                                    {"BattleStart", BattleStart},
                                    {"BattleWinPlayerAnim", BattleWinPlayerAnim},
                                    {"BattleLosePlayerAnim", BattleLosePlayerAnim},
                                    {"BattleEnd", BattleEnd},
                                    {"ShowBattleEffect", ShowBattleEffect},
                                    {"ShowBattleStartEffect", ShowBattleStartEffect},
                                    {"ShowBattleWinEffect", ShowBattleWinEffect},
                                    {"ShowBattleLoseEffect", ShowBattleLoseEffect},
                                    {"Confetti", Confetti},
                                    {"Flash", Flash},
                                    {"LiftRival", LiftRival},
                                    {"DropRival", DropRival},
                                    {"IntroducePlayer", IntroducePlayer},
                                    {"IntroduceRival", IntroduceRival},
                                    {"FaceRival", FaceRival},
                                    {"FaceViewers", FaceViewers},
                                    {"ReturnCamera", ReturnCamera}});
}

/// A battle would be stuck in a timeline that didn't end with the signal that moves it on.
std::vector<StageCue> ReadTimeline(const Asset& rows, StageSignal last) {
    std::vector<StageCue> cues;
    for (const Asset& row : rows.Items()) {
        StageCue cue{.at = row["at"].Double(), .seconds = row.Double("seconds", 0)};
        // Times may repeat but not go back: 0.5, 0.5, 1.2 passes, while 0.5, 0.3 is refused at the
        // second row.
        row.Require(cues.empty() || cues.back().at <= cue.at, "is out of order");
        // Heights in the file count from the floor, so a y of 1.5 becomes room::floorY + 1.5. A
        // row without a camera leaves the optional empty, and the view stays as it is.
        if (row.Has("camera")) cue.camera = {row["camera"].AsVec3() + upAxis * room::floorY, row["angles"].AsVec3()};
        std::ranges::transform(row.Items("signals"), std::back_inserter(cue.signals), ReadSignal);
        cues.push_back(std::move(cue));
    }
    // The closing signal must be the very last one of the last row. The checks for emptiness come
    // first because back() on an empty vector is undefined.
    rows.Require(!cues.empty() && !cues.back().signals.empty() && cues.back().signals.back() == last,
                 "doesn't end with its closing signal");
    return cues;
}

}  // namespace

// Winning and losing both close with BattleEnd, while the end timeline closes by giving the camera
// back.
BattleCues::BattleCues(const Asset& file)
    : start(ReadTimeline(file["start"], StageSignal::BattleStart)),
      win(ReadTimeline(file["win"], StageSignal::BattleEnd)),
      lose(ReadTimeline(file["lose"], StageSignal::BattleEnd)),
      end(ReadTimeline(file["end"], StageSignal::ReturnCamera)) {}
