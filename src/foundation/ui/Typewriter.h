#pragma once

#include <string_view>

#include "platform/scene/Component.h"

class Label;

/// Empties the label and types the text into it, one UTF-16 unit every `milliseconds`. `done` is called after the last
/// unit, or in the next timer step for an empty text, unless the result is cancelled first.
Subscription TypeOut(Component& owner, Label& label, std::string_view text, int milliseconds, Component::Action done);
