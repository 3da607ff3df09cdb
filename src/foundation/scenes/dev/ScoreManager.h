#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/text/DoubleExtensions.h"
#include "platform/ui/Label.h"

/// A counter that climbs by itself, for trying out the readable-number format.
class ScoreManager : public SceneSingleton<ScoreManager> {
public:
    Ref<Label> socreLabel;
    bool isUpdate = true;

    void UpdateScore() {}

private:
    void Start() override {
        Every(1, [this] {
            if (isUpdate) socreLabel->text = ToReadableString(score += 99999);
        });
    }

    double score = 0;
};
