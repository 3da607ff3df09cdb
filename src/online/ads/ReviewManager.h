#pragma once

#include "platform/scene/Component.h"

/// Asks the store for its review dialog. No scene places it: it makes itself on first use and outlives scene loads.
class ReviewManager : public Component {
public:
    static ReviewManager* Instance();

    void RequestReview();

private:
    void Wake() override;
};
