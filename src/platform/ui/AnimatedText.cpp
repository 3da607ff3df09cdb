/*
 * Splits markup into plain text for the label and one effect per character, then lets the label
 * ask `PoseOf` for each character's scale and shift. Poses are computed from the current time, so
 * nothing is stored per frame; the typewriter only raises `typed`, the number of characters that
 * may show.
 */
#include "platform/ui/AnimatedText.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/text/Utf8.h"
#include "platform/tween/Ease.h"

void AnimatedText::SetText(std::string_view markup) {
    using Tag = std::pair<std::u32string_view, Effect>;
    static constexpr Tag tags[] = {{U"<wave>", Effect::Wave},    {U"<bounce>", Effect::Bounce},
                                   {U"<shake>", Effect::Shake},  {U"</wave>", Effect::None},
                                   {U"</bounce>", Effect::None}, {U"</shake>", Effect::None}};
    const std::u32string source = utf8::Decode(markup);
    std::u32string plain;
    Effect effect = Effect::None;
    effects.clear();
    for (std::u32string_view rest = source; !rest.empty();) {
        const auto tag = std::ranges::find_if(tags, [rest](const Tag& t) { return rest.starts_with(t.first); });
        if (tag != std::end(tags)) {
            // Tags don't nest: an opening tag replaces the current effect, and any closing tag
            // ends it, whichever it names. Other text in angle brackets stays as plain characters.
            effect = tag->second;
            rest.remove_prefix(tag->first.size());
        } else {
            plain += rest.front();
            // Grows in step with `plain`, so a character's index finds its effect.
            effects.push_back(effect);
            rest.remove_prefix(1);
        }
    }
    // The whole text shows unless `StartTypewriter` sets this back to 0.
    typed = plain.size();

    Label& label = *Ref(Object().Get<Label>());
    label.text = utf8::Encode(plain);
    label.pose = [self = Ref(this)](std::size_t character) { return self ? self->PoseOf(character) : Label::Pose{}; };
}

void AnimatedText::StartTypewriter() {
    StopTypewriter();
    typed = 0;
    typingBegan = Loop().Now();
    typewriter = Every(secondsPerCharacter, [this] {
        // An empty text also ends here at the first tick, with `typed` at 1; `PoseOf` therefore
        // limits it by the number of effects.
        if (++typed < effects.size()) return;
        StopTypewriter();
        textShown.Publish();
    });
}

Label::Pose AnimatedText::PoseOf(std::size_t character) const {
    constexpr double popSeconds = 0.22;
    if (character >= std::min(typed, effects.size())) return {.scale = 0};

    const double now = Loop().Now();
    const auto index = static_cast<double>(character);
    const double age = now - typingBegan - index * secondsPerCharacter;
    // `Evaluate` holds the scale at 1 once the pop is over; before that it briefly grows past full
    // size.
    Label::Pose pose{.scale = Evaluate(Ease::OutBack, static_cast<float>(age / popSeconds))};
    switch (effects[character]) {
        case Effect::None: break;
        // The index delays the phase, so each character follows its left neighbour by 0.7 / 6,
        // about 0.12 s.
        case Effect::Wave: pose.shift = Vec2(0, 0.1 * std::sin(now * 6 - index * 0.7)); break;
        // Cutting off the negative half of the sine makes the character rest between bounces.
        case Effect::Bounce: pose.shift = Vec2(0, -0.16 * std::max(0.0, std::sin(now * 5 - index * 0.45))); break;
        case Effect::Shake:
            pose.shift = 0.045f * Vec2(std::sin(now * 53 + index * 7), std::sin(now * 67 + index * 3));
            break;
    }
    return pose;
}
