#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// A staged sequence on game time. Each signal fires once and in order, however long the frame.
class Timeline : public Component {
public:
    /// Signals of the same time fire in the order in which they were added.
    void AddSignal(double time, Action action);

    /// Goes on from where it stands; a finished timeline starts again.
    void Play();
    void Stop() { playing.Cancel(); }
    void Rewind();
    bool IsPlaying() const { return playing.IsActive(); }

private:
    struct Signal {
        double time;
        Action action;
    };

    void Advance();

    std::vector<Signal> signals;
    std::size_t next = 0;
    double time = 0;
    Subscription playing;
};
