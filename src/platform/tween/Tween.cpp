/*
 * Runs a tween as a list of tracks on one timeline. The building methods only append tracks and
 * shift their starts; `Play` then moves the tween into a function that seeks to the elapsed time
 * until every track has finished. A track calls `begin` when its turn comes, keeps the `apply` it
 * returns, and from then on feeds that eased shares.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/SceneObject.h"

namespace {

/// Moves one vector of an object from where `get` finds it to where `target` puts that.
template <class Get, class Set, class Target>
auto VectorChange(SceneObject& object, Get get, Set set, Target target) {
    // Holds a `Ref` and not the object itself, since the object may go before or during the
    // change; both stages check it.
    return [=, ref = Ref(object)]() -> std::function<void(float)> {
        // Read when the track begins, not when the tween is described, so a move after another
        // sets out from where that one ended.
        const Vec3 from = ref ? get(*ref) : Vec3(0);
        return [=](float share) {
            if (ref) set(*ref, glm::mix(from, target(from), share));
        };
    };
}

}  // namespace

Tween::Tween(std::function<Apply()> begin, double seconds) : tracks{{.begin = std::move(begin), .length = seconds}} {}

Tween Tween::Float(std::function<float()> get, std::function<void(float)> set, float to, double seconds) {
    return {[=]() -> Apply { return [=, from = get()](float share) { set(glm::mix(from, to, share)); }; }, seconds};
}

Tween Tween::Scale(SceneObject& object, Vec3 to, double seconds) {
    const auto get = [](SceneObject& o) { return o.localScale; };
    const auto set = [](SceneObject& o, Vec3 value) { o.localScale = value; };
    return {VectorChange(object, get, set, [to](Vec3) { return to; }), seconds};
}

Tween Tween::MoveTo(SceneObject& object, Vec3 worldPosition, double seconds) {
    const auto get = [](SceneObject& o) { return o.Position(); };
    const auto set = [](SceneObject& o, Vec3 value) { o.SetPosition(value); };
    return {VectorChange(object, get, set, [worldPosition](Vec3) { return worldPosition; }), seconds};
}

Tween Tween::MoveBy(SceneObject& object, Vec3 localOffset, double seconds) {
    const auto get = [](SceneObject& o) { return o.localPosition; };
    const auto set = [](SceneObject& o, Vec3 value) { o.localPosition = value; };
    return {VectorChange(object, get, set, [localOffset](Vec3 from) { return from + localOffset; }), seconds};
}

Tween Tween::Pause(double seconds) {
    return {[]() -> Apply { return [](float) {}; }, seconds};
}

Tween&& Tween::Eased(Ease ease) && {
    // After `Then` or `With` this is the last track of the tween that was passed in; its other
    // tracks keep their own easing.
    tracks.back().ease = ease;
    return std::move(*this);
}

Tween&& Tween::Looped(int count, Loop loop) && {
    tracks.back().loops = count;
    tracks.back().loop = loop;
    return std::move(*this);
}

Tween&& Tween::Then(Tween next) && {
    // The latest end counts, not that of the last track. After one that loops forever it is
    // infinite, so `next` never begins.
    return Insert(std::move(next), std::ranges::max_element(tracks, {}, &Track::End)->End());
}

Tween&& Tween::With(Tween other) && {
    return Insert(std::move(other), lastStart);
}

Tween&& Tween::OnComplete(std::function<void()> action) && {
    onComplete = std::move(action);
    return std::move(*this);
}

Tween&& Tween::Insert(Tween other, double at) {
    lastStart = at;
    for (Track& track : other.tracks) {
        // Starts inside `other` count from its own beginning: one at 0.2 s, inserted at 0.5 s, now
        // starts at 0.7 s.
        track.start += at;
        tracks.push_back(std::move(track));
    }
    return std::move(*this);
}

bool Tween::Seek(double time) {
    // The order matters: a track that ends in this step applies its final value before a later one
    // in the list reads its starting value.
    for (Track& track : tracks) track.Seek(time);
    return std::ranges::all_of(tracks, &Track::finished);
}

Subscription Tween::Play(FrameLoop& frames) && {
    // Applies what starts at 0 at once, without waiting for the first frame. The result is
    // ignored, which leaves `onComplete` to the function below.
    Seek(0);
    return frames.Until(Phase::Tweens, [&frames, began = frames.Now(), tween = std::move(*this)]() mutable {
        if (!tween.Seek(frames.Now() - began)) return false;
        if (tween.onComplete) tween.onComplete();
        return true;
    });
}

double Tween::Track::End() const {
    // `forever` is -1, which in the product would put the end before the start.
    return loops == forever ? std::numeric_limits<double>::infinity() : start + length * loops;
}

void Tween::Track::Seek(double time) {
    if (finished || time + FrameLoop::tolerance < start) return;
    if (!apply) apply = begin();
    finished = time + FrameLoop::tolerance >= End();

    // A finished track counts as exactly `loops` passes, however late the frame came, so its share
    // is exactly 1. With a finite loop count this also keeps a length of 0 out of the division.
    // The `max` is for a track that begins early, within the tolerance.
    const double passes = finished ? loops : std::max(time - start, 0.0) / length;
    const double pass = finished ? loops - 1 : std::floor(passes);
    // Odd passes run back. With a length of 0.5, 0.8 s after the start is 1.6 passes: pass 1 with
    // share 0.6, eased as 0.4. Two Yoyo loops therefore end at the starting value.
    const bool backwards = loop == Loop::Yoyo && std::fmod(pass, 2) == 1;
    const auto share = static_cast<float>(passes - pass);
    apply(Evaluate(ease, backwards ? 1 - share : share));
}
