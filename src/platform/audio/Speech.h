#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/Subject.h"

enum class Gender { Male, Female, Undetermined };

/// One of the voices that the device can speak with.
struct SpeechVoice {
    /// What the device calls it.
    std::string name;
    /// Such as "ja-JP".
    std::string culture;
    Gender gender = Gender::Undetermined;
};

/// A text to speak, and how.
struct Utterance {
    std::string text;
    /// None leaves the choice to the device.
    std::optional<SpeechVoice> voice = {};
    // 1 is the voice's own.
    float rate = 1;
    float pitch = 1;
    float volume = 1;
    /// Filled in by `Speech::Speak`.
    std::string id = {};
};

/// Text to speech, one utterance at a time. This base is the speech of a run whose host provides none: it makes no
/// sound, and takes about as long over a text as a voice would.
class Speech {
public:
    Subject<const Utterance&> started;
    /// For an utterance that was spoken to its end.
    Subject<const Utterance&> completed;

    virtual ~Speech() = default;

    std::vector<SpeechVoice> Voices(Gender gender) const;
    /// Speaks at once, in place of whatever is being spoken, and answers the utterance's id.
    std::string Speak(Utterance utterance);
    bool IsSpeaking() const { return current.has_value(); }
    /// Does nothing unless that utterance is the one being spoken.
    void Silence(const std::string& id);

protected:
    virtual std::vector<SpeechVoice> AllVoices() const;
    virtual void Begin(const Utterance& utterance);
    virtual bool HasFinished() const;
    virtual void Cut() {}

private:
    void CheckForEnd();

    std::optional<Utterance> current;
    Subscriptions polling;
    double silentEnd = 0;
    int count = 0;
};
