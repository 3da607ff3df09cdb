/*
 * Runs one utterance at a time by polling in the frame loop until it is over. `Speak` cuts off the
 * current one, calls `Begin` and subscribes `CheckForEnd`, which asks `HasFinished`. `Silence`
 * ends an utterance without publishing `completed`.
 */
#include "platform/audio/Speech.h"

#include <utility>

#include "platform/reactive/FrameLoop.h"
#include "platform/services/Services.h"

namespace {

// A kana is three bytes and takes about three times as long to say as a letter, so bytes serve both languages.
constexpr double secondsPerByte = 0.06;

}  // namespace

std::vector<SpeechVoice> Speech::Voices(Gender gender) const {
    std::vector<SpeechVoice> voices = AllVoices();
    std::erase_if(voices, [gender](const SpeechVoice& voice) { return voice.gender != gender; });
    return voices;
}

std::string Speech::Speak(Utterance utterance) {
    if (current) Silence(current->id);
    utterance.id = std::to_string(++count);
    current = utterance;
    Begin(utterance);
    polling.Add(Service<FrameLoop>().On(Phase::Transfers).Subscribe([this] { CheckForEnd(); }));
    // The local copy is published, so the reference stays good even if a subscriber silences or
    // replaces the utterance.
    started.Publish(utterance);
    return utterance.id;
}

void Speech::Silence(const std::string& id) {
    if (!current || current->id != id) return;
    Cut();
    polling.CancelAll();
    current.reset();
}

std::vector<SpeechVoice> Speech::AllVoices() const {
    return {{"Japanese man", "ja-JP", Gender::Male},
            {"Japanese woman", "ja-JP", Gender::Female},
            {"American man", "en-US", Gender::Male},
            {"American woman", "en-US", Gender::Female}};
}

void Speech::Begin(const Utterance& utterance) {
    // A 10-byte text at rate 2 lasts 10 * 0.06 / 2 = 0.3 seconds.
    const double seconds = static_cast<double>(utterance.text.size()) * secondsPerByte / utterance.rate;
    silentEnd = Service<FrameLoop>().UnscaledNow() + seconds;
}

bool Speech::HasFinished() const {
    return Service<FrameLoop>().UnscaledNow() >= silentEnd;
}

void Speech::CheckForEnd() {
    if (!HasFinished()) return;
    // Polling stops and `current` is emptied before subscribers hear, so one that calls `Speak`
    // from here keeps its new utterance and poll.
    polling.CancelAll();
    completed.Publish(*std::exchange(current, std::nullopt));
}
