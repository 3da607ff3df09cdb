#pragma once

#include "desktop/audio/RenderThread.h"
#include "platform/audio/Speech.h"

/// Speaks through eSpeak NG, which renders in the background into the game's mixer. Its Japanese reads kana only.
class DesktopSpeech : public Speech {
public:
    explicit DesktopSpeech(std::shared_ptr<Mixer> mixer) : mixer(std::move(mixer)) {}
    ~DesktopSpeech() override;

private:
    std::vector<SpeechVoice> AllVoices() const override;
    void Begin(const Utterance& utterance) override;
    bool HasFinished() const override;
    void Cut() override;

    std::shared_ptr<Mixer> mixer;
    /// Stopped when the utterance is cut off, so that a burst of comments leaves no backlog.
    std::stop_source wanted;
    RenderThread thread;
};
