#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/time/DateTime.h"
#include "stream/avatar/StreamerDataRow.h"

class StreamerDataMaster;
class StreamerUnit;

/// A short joint stream with a rival whom the player outranks. The partner stands beside the avatar and multiplies
/// taps and income. It keeps time by the device's clock. "Intaval" is the public spelling.
class CollaborationManager : public SceneSingleton<CollaborationManager> {
public:
    Ref<StreamerDataMaster> data;
    /// Where the partner stands.
    Ref<SceneObject> collaborationArea;
    int collaborationTimeSec = 30;
    /// From one start to the next.
    int collaborationIntavalMin = 360;

    bool isPlay = false;
    StreamerDataRowPtr collaborationUnitData;
    Ref<StreamerUnit> collaborationUnit;
    DateTime lastExecutionTime;

    /// Reads the saved start. A collaboration that is still within its length starts afresh, and counts again.
    void Init();
    void StartCollaboration(const StreamerDataRow& targetData);
    void EndCollaboration();
    /// The partner answers a tap.
    void PlayAnim();
    /// 1 without a partner.
    float GetDPSRate() const { return isPlay ? collaborationUnitData->collaborationDPSRate : 1; }

    /// Whether the last collaboration is still within its length.
    bool CollaborationCheck() const;
    /// Whether a new one may start. A start that the clock hasn't reached again, as it was set back since, is taken
    /// back to a collaboration that has just ended.
    bool IsCollaboration();
    static bool RankCheck(const StreamerDataRow& checkTarget);
    std::string GetCollaborationNextTime() const;
    static std::string GetRankErrorText();

    // Development aids.
    void DebugNowTime() { lastExecutionTime = DateTime::Now(); }
    void Reset() { lastExecutionTime = DateTime::Now().AddDays(-100); }

private:
    void Start() override;
    TimeSpan Elapsed() const { return DateTime::Now() - lastExecutionTime; }
};
