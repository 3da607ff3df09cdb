#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "platform/audio/Speech.h"

/// Reads chat comments aloud in the player's language, each in a voice of its own.
class VoiceManager : public SceneSingleton<VoiceManager> {
public:
    /// The id of the utterance being spoken.
    std::string uid;
    /// Nothing reads it.
    bool isDebugMute = false;

    /// Cuts off the comment being read, even when voices are switched off.
    void PlayVoice(const std::string& text);
    void StopVoice();
    /// The first voice of that culture among those of the gender, or of no gender where it has none.
    std::optional<SpeechVoice> GetVoice(std::string_view lang, Gender sex) const;
    void SpeekComplate(const Utterance& wrapper);
    void DebugList() const;

private:
    Subscription completion;
};
