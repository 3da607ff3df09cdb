#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/Label.h"

/// Types an authored text into the label on its object and keeps it moving. The tags <wave>, <bounce> and <shake>
/// apply from where they stand to their closing tag or the end.
class AnimatedText : public Component {
public:
    double secondsPerCharacter = 0.04;
    /// The typewriter has reached the end of the text.
    Subject<> textShown;

    /// Shows the whole text, until the typewriter is started.
    void SetText(std::string_view markup);
    /// From the first character.
    void StartTypewriter();
    /// Leaves what has been typed.
    void StopTypewriter() { typewriter.Cancel(); }

private:
    enum class Effect { None, Wave, Bounce, Shake };

    Label::Pose PoseOf(std::size_t character) const;

    std::vector<Effect> effects;
    std::size_t typed = 0;
    double typingBegan = -1e9;
    Subscription typewriter;
};
