/*
 * Reads one comment at a time: `PlayVoice` stops the current utterance, then starts the next with
 * a random pitch and gender. `uid` and `completion` belong to the latest utterance, and
 * `completion` is dropped when that one ends or is stopped.
 */
#include "stream/chat/VoiceManager.h"

#include <algorithm>

#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/services/Device.h"
#include "platform/services/Random.h"

void VoiceManager::PlayVoice(const std::string& text) {
    StopVoice();
    Random& random = Service<Random>();
    const float pitch = random.Float(0.5f, 1.5f);
    const VQJSaveDataMaanger& save = *VQJSaveDataMaanger::Instance();
    // Zero is the setting that lets comments be read.
    if (save.data.systemData.voiceSetting != 0) return;

    const std::string_view culture = save.GetLang() == language::japanese ? "ja-JP" : "en-US";
    // The upper bound is exclusive, so 6 to 9 out of 0 to 9 give a female voice: four times in
    // ten.
    const Gender gender = random.Int(0, 10) > 5 ? Gender::Female : Gender::Male;
    Speech& speech = Service<Speech>();
    uid = speech.Speak({.text = text, .voice = GetVoice(culture, gender), .pitch = pitch});
    completion = Subscribe(speech.completed, [this](const Utterance& wrapper) { SpeekComplate(wrapper); });
}

void VoiceManager::StopVoice() {
    Speech& speech = Service<Speech>();
    if (!speech.IsSpeaking()) return;
    speech.Silence(uid);
    completion.Cancel();
}

std::optional<SpeechVoice> VoiceManager::GetVoice(std::string_view lang, Gender sex) const {
    std::vector<SpeechVoice> voices = Service<Speech>().Voices(sex);
    // The fallback is for a gender without a single voice. If it has voices, but none of the
    // wanted culture, the result is empty: asking for en-US among ja-JP voices finds nothing.
    if (voices.empty()) voices = Service<Speech>().Voices(Gender::Undetermined);
    const auto found = std::ranges::find(voices, lang, &SpeechVoice::culture);
    return found == voices.end() ? std::nullopt : std::optional(*found);
}

void VoiceManager::SpeekComplate(const Utterance& /*wrapper*/) {
    completion.Cancel();
}

void VoiceManager::DebugList() const {
    for (const SpeechVoice& voice : Service<Speech>().Voices(Gender::Undetermined)) {
        Log::Debug("{}: gender {}", voice.culture, static_cast<int>(voice.gender));
    }
}
