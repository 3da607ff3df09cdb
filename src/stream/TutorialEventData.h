#pragma once

/// The broker message that asks the tutorial for a step.
struct TutorialEventData {
    int tutorialID = 0;
};
