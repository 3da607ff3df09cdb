#pragma once

#include "platform/scene/Component.h"

class Label;

/// A view count for `ViewTextLabel` to show. The game publishes none: the stream's live view label belongs to its
/// controller.
struct ViewMessage {
    double value = 0;
};

/// Shows each `ViewMessage` as a readable number.
class ViewTextLabel : public Component {
public:
    Ref<Label> label;

private:
    void Start() override;
};
