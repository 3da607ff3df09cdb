/*
 * Loads the authored sounds, hands groups and music to the audio manager, and keeps the voices
 * here for lookup by name. The instruments are read first because groups, music and speakers all
 * refer to them.
 */
#include "content/sounds/SoundAssets.h"

#include "content/sounds/RecipeReader.h"
#include "content/sounds/Score.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/synth/Synthesiser.h"
#include "platform/services/Services.h"

namespace {

/// One clip, or one for each of the group's transpositions.
std::vector<SharedClip> Variations(const std::string& name, const Asset& group, const Recipe& recipe) {
    std::vector<SharedClip> clips;
    for (const Asset& semitones : group.Items("variations")) {
        // Each variation starts from a fresh copy, so the shifts don't add up: with a transpose of
        // 12, variations of -2 and 3 give 10 and 15.
        Recipe transposed = recipe;
        for (Track& track : transposed.tracks) track.instrument.transpose += semitones.Float();
        clips.push_back(Synthesise(name, std::move(transposed)));
    }
    if (clips.empty()) clips.push_back(Synthesise(name, recipe));
    return clips;
}

}  // namespace

SoundAssets::SoundAssets() {
    const RecipeReader reader(Asset::Load("sounds/instruments.json"));
    AudioManager& audio = Service<AudioManager>();
    for (const auto& [name, group] : Asset::Load("sounds/groups.json").Members()) {
        audio.AddGroup(name, Variations(name, group, reader.Read(group)));
    }
    for (const auto& [name, piece] : Asset::Load("sounds/music.json").Members()) {
        audio.AddPlaylist(Synthesise(name, reader.Read(piece)));
    }

    const Asset table = Asset::Load("sounds/voices.json");
    // All voice lines share the tempo and phrases at the top of the table.
    const Score score(table);
    for (const auto& [line, text] : table["lines"].Members()) {
        // Read once per line, as speakers differ only in their instrument. The prefix and the
        // line's name are joined without a separator, so a prefix has to bring its own slash.
        const std::vector<Note> notes = score.Read(text).notes;
        for (const auto& [prefix, speaker] : table["speakers"].Members()) {
            const Recipe recipe{.tracks = {{reader.ReadInstrument(speaker), notes}}, .peak = table["peak"].Float()};
            voices[prefix + line] = Synthesise(prefix + line, recipe);
        }
    }
}

SharedClip SoundAssets::FindVoice(std::string_view name) const {
    // The map's transparent comparison finds a `string_view` without building a string.
    const auto found = voices.find(name);
    return found == voices.end() ? nullptr : found->second;
}
