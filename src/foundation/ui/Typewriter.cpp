/*
 * Types a text into a label with a repeating timer that shows one more UTF-16 unit at each tick
 * and cancels itself after the last.
 */
#include "foundation/ui/Typewriter.h"

#include "platform/text/Utf8.h"
#include "platform/ui/Label.h"

Subscription TypeOut(Component& owner, Label& label, std::string_view text, int milliseconds, Component::Action done) {
    label.text.clear();
    if (text.empty()) return owner.After(0, std::move(done));

    // Shared, because the tick must cancel a subscription that exists only once Every has
    // returned.
    const auto ticking = std::make_shared<Subscription>();
    auto tick = [=, label = Ref(label), units = utf8::ToUtf16(text), typed = std::size_t{0}]() mutable {
        label->text = utf8::FromUtf16(std::u16string_view(units).substr(0, ++typed));
        if (typed < units.size()) return;
        ticking->Cancel();
        done();
    };
    return *ticking = owner.Every(milliseconds / 1000.0, std::move(tick));
}
