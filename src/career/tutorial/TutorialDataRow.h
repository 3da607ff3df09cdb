#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/SystemTextDataRow.h"
#include "stream/avatar/AnimationDataRow.h"

/// One page of a tutorial.
struct TutorialTextData {
    SystemTextDataRow textData;
    /// What the avatar does meanwhile; may be absent.
    AnimationDataRowPtr animData;
};

/// An authored tutorial. Those from 0 to 14 are the steps of `tutorialProgress`; the battle shows the others.
struct TutorialDataRow {
    static constexpr int moreFurniture = 1000;
    static constexpr int firstLoss = 2000;
    static constexpr int reviewRequest = 3000;

    int tutorialID = 0;
    std::vector<TutorialTextData> textData;
    /// The page on show. It is the one authored field that the game changes.
    int currentPoint = 0;
    /// A note for the authors.
    std::string infoText;
};

using TutorialDataRowPtr = std::shared_ptr<TutorialDataRow>;
