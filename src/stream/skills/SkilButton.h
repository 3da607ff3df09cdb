#pragma once

#include <optional>

#include "foundation/time/DateTime.h"
#include "platform/scene/Component.h"
#include "stream/skills/SkilDataRow.h"

class Button;
class Gradient;
class Image;
class Label;

/// One skill: it charges, glows when ready, and on a tap acts at once or runs for a while. It keeps time by the
/// device's clock, also while hidden. The stream's rules apply the effects of the skills that run.
class SkilButton : public Component {
public:
    SkilDataRowPtr skilDataRow;
    Ref<Button> button;
    Ref<Image> icon;
    /// Fills while charging, and empties while the skill runs.
    Ref<Image> gaze;
    Ref<Label> timeLabel;
    /// On only while the skill is ready or running. The outline turns.
    Ref<Gradient> outline;
    Ref<Gradient> gazeGrad;
    Ref<Gradient> iconGrad;

    EXECUTION_STATE currentState = EXECUTION_STATE::CHAGE;
    /// The start and the end of the present period of charging or running.
    DateTime lastExecutionTime;
    DateTime nextExecutionTime;

    /// Takes up where a saved button left off.
    void LoadData(DateTime lastExecution, EXECUTION_STATE loadState);
    void SkilExecution();
    /// Makes the skill ready in the next frame, unless it is running.
    void Chage();
    void CreateCopyData();
    void GazeEffect();
    void StopTween();
    /// An authoring aid: names the object after its skill.
    void SetName();

private:
    void Start() override;
    void UpdateCharging(DateTime now);
    void UpdateRunning(DateTime now);
    void StartCharging(DateTime from);
    void ShowReady(bool isReady);
    /// Gives the share of the period that is left.
    double ShowTimeLeft(DateTime now);
    void ApplyShot();
    void StopOutline();

    std::optional<SkilDataRow> copyData;
    double recoverTimeMin = 0;
    double effectTimeSec = 0;
    bool isDataLoad = false;
    Subscription outlineTween;
    Subscription iconTween;
};
