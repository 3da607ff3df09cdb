/*
 * Runs a timed joint stream with one rival. `StartCollaboration` creates the partner's model,
 * raises the flags that the rest of the game reads and saves the start time. A check made every
 * second ends it once its length has passed. That one start time also governs the wait for the
 * next collaboration, so `lastExecutionTime` and its saved text have to change together.
 */
#include "career/collaboration/CollaborationManager.h"

#include <algorithm>
#include <cmath>

#include "career/ladder/StreamerData.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/time/DateTimeManager.h"
#include "platform/math/Saturate.h"
#include "stream/GameManager.h"
#include "stream/avatar/CustomPlayerManager.h"
#include "stream/avatar/StreamerDataMaster.h"
#include "stream/avatar/StreamerUnit.h"
#include "stream/effects/EventManager.h"

void CollaborationManager::Start() {
    Every(1, [this] {
        if (isPlay && !CollaborationCheck()) EndCollaboration();
    });
}

void CollaborationManager::Init() {
    const CollaborationSaveData& saved = VQJSaveDataMaanger::Instance()->data.collaborationData;
    // The start must be loaded before `CollaborationCheck`, which measures from it.
    lastExecutionTime = DateTimeManager::TextConvertDateTimeTime(saved.lastExecution);
    const auto partner = std::ranges::find(data->data, saved.collaborationTargetID, &StreamerDataRow::streamerID);
    if (CollaborationCheck() && partner != data->data.end()) StartCollaboration(**partner);
}

void CollaborationManager::StartCollaboration(const StreamerDataRow& targetData) {
    // A second start while one is running would replace `collaborationUnit` and leave the first
    // model standing. A row without a model can't take part.
    if (isPlay || !targetData.streamerModel) return;
    collaborationUnitData = targetData.Clone();
    collaborationUnit = targetData.streamerModel.Instantiate(*collaborationArea).Get<StreamerUnit>();
    collaborationUnit->data = std::make_shared<StreamerData>();
    collaborationUnit->data->UpdateData(collaborationUnitData);

    lastExecutionTime = DateTime::Now();
    GameDirector::Instance()->gm->isCollaboration = true;
    isPlay = true;
    EventManager::Instance()->ShowCollaborationEffect();

    VQJSaveData& save = VQJSaveDataMaanger::Instance()->data;
    save.collaborationData = {targetData.streamerID, DateTimeManager::DateTimeConvertText(lastExecutionTime)};
    CountUp(save.trophyData.collaborationLiveCount);
    NextFrame([this] {
        // The collaboration may have ended within that frame, which leaves the unit null.
        if (collaborationUnit)
            collaborationUnit->PlayAnim(CustomPlayerManager::Instance()->currentData->battleStart, false);
    });
}

void CollaborationManager::EndCollaboration() {
    if (collaborationUnit) collaborationUnit->Delete();
    collaborationUnit = nullptr;
    GameDirector::Instance()->gm->isCollaboration = false;
    EventManager::Instance()->HideCollaborationEffect();
    isPlay = false;
}

void CollaborationManager::PlayAnim() {
    if (collaborationUnit) collaborationUnit->PlayUnlessPlaying(collaborationUnitData->battleAction);
}

bool CollaborationManager::CollaborationCheck() const {
    // A clock set back must not make it last, or bring an old one back.
    const int seconds = SaturatedInt(Elapsed().TotalSeconds());
    // Both ends count: with a length of 30, second 0 and second 30 are still inside, while 31 and
    // -5 are not.
    return seconds >= 0 && seconds <= collaborationTimeSec;
}

bool CollaborationManager::IsCollaboration() {
    if (Elapsed().ticks < 0) {
        // Begun before the clock was set back, at a time it hasn't reached again: the collaboration is over by now,
        // and the wait for the next counts from here.
        lastExecutionTime = DateTime::Now().AddSeconds(-(collaborationTimeSec + 1.0));
        VQJSaveDataMaanger::Instance()->data.collaborationData.lastExecution =
            DateTimeManager::DateTimeConvertText(lastExecutionTime);
    }
    return Elapsed().TotalMinutes() > collaborationIntavalMin;
}

bool CollaborationManager::RankCheck(const StreamerDataRow& checkTarget) {
    // The better place has the smaller number. A player at 12 passes for a rival at 13, but not
    // for one at 12.
    return VQJSaveDataMaanger::Instance()->GetRanking() < checkTarget.streamerRank;
}

std::string CollaborationManager::GetCollaborationNextTime() const {
    // With 100.5 of 360 minutes gone, 259.5 are left, floored to 259 and shown as 04 hours and 19
    // minutes.
    const int left = SaturatedInt(std::floor(collaborationIntavalMin - Elapsed().TotalMinutes()));
    return fmt::format(
        fmt::runtime(InLanguage("次にコラボできるのは{0}時間{1}分後です", "下一次协作是在{0}小时{1}分钟之后")),
        fmt::format("{:02}", left / 60), fmt::format("{:02}", left % 60));
}

std::string CollaborationManager::GetRankErrorText() {
    return InLanguage("バトル勝利でコラボ可能になります", "你可以通过赢得一场战斗来合作！");
}
