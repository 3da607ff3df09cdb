/*
 * Loads the rig, the clips and the particle effects, and turns rows of the animation file into
 * AnimationDataRow objects. The helpers read one kind of value each and check names as they go, so
 * a wrong name is reported with the asset that holds it. ReadRow joins a clip, a face shape,
 * voices and timed cues, and both Row and GiveMotions go through it. It relies on the clips, the
 * effects and the sounds being there already, which fixes the order in the constructor.
 */
#include "content/characters/AnimationAssets.h"

#include "content/characters/ClipLibrary.h"
#include "content/characters/Rig.h"
#include "content/sounds/SoundAssets.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "stream/avatar/StreamerDataRow.h"

namespace {

// Values read with a second argument are optional. Some fall back to the default of Emitter, such
// as life and area, and others to a number given here, such as an endScale of 1.
Emitter ReadEmitter(const Asset& asset) {
    using enum ParticleSprite;
    Emitter emitter;
    emitter.sprite = asset["sprite"].OneOf<ParticleSprite>({{"star", Star},
                                                            {"heart", Heart},
                                                            {"coin", Coin},
                                                            {"sparkle", Sparkle},
                                                            {"ring", Ring},
                                                            {"confetti", Confetti},
                                                            {"glow", Glow},
                                                            {"note", Note}});
    // Colours that a new Emitter may bring along are dropped first. Otherwise they would mix with
    // those of the file, and the check for an empty list could miss a mistake.
    emitter.colors.clear();
    for (const Asset& color : asset["colors"].Items()) emitter.colors.push_back(color.AsColor());
    asset.Require(!emitter.colors.empty(), "an emitter needs a colour");
    emitter.count = asset["count"].Int();
    emitter.duration = asset.Float("duration", 0);
    emitter.life = asset.AsVec2("life", emitter.life);
    emitter.area = asset.AsVec3("area", emitter.area);
    emitter.spread = asset.Float("spread", emitter.spread);
    // Set for all the emitters read here; the file has no say in it.
    emitter.flat = true;
    emitter.speed = asset["speed"].AsVec2();
    emitter.gravity = asset.Float("gravity", 0);
    emitter.drag = asset.Float("drag", 0);
    emitter.size = asset["size"].AsVec2();
    emitter.endScale = asset.Float("endScale", 1);
    emitter.spin = asset.Float("spin", 0);
    emitter.flip = asset.Float("flip", 0);
    return emitter;
}

// An effect is a list of emitters that go into one particle template, so a burst and a glow can be
// started together.
ObjectTemplate ReadEffect(const std::string& name, const Asset& asset) {
    std::vector<Emitter> emitters;
    for (const Asset& emitter : asset.Items()) emitters.push_back(ReadEmitter(emitter));
    return ParticleSystem::Template(name, std::move(emitters));
}

SHAPE_TYPE ReadShapeType(const Asset& name) {
    using enum SHAPE_TYPE;
    return name.OneOf<SHAPE_TYPE>(
        {{"SMILE", SMILE}, {"CRY", CRY}, {"ANGER", ANGER}, {"TROUBLE", TROUBLE}, {"SURPRISE", SURPRISE}});
}

std::vector<SharedClip> ReadVoices(const Asset& row, const std::string& folder) {
    std::vector<SharedClip> voices;
    for (const Asset& name : row.Items("voices")) {
        // The result is stored before it is checked, so that the check can look at the last entry.
        // A missing voice is reported with its full path and does not stay behind as a null clip.
        voices.push_back(Service<SoundAssets>().FindVoice(folder + name.Text()));
        name.Require(voices.back() != nullptr, "there is no voice " + folder + name.Text());
    }
    return voices;
}

// Finds the entry that an asset names. The check must come before the return, since reading
// through end() is undefined. The result refers into the table, so it is valid while the table
// keeps that entry.
template <class T>
const T& Named(const std::map<std::string, T>& table, const Asset& name) {
    const auto found = table.find(name.Text());
    name.Require(found != table.end(), "\"" + name.Text() + "\" is unknown");
    return found->second;
}

}  // namespace

// Members are set up in the order of their declaration, not of this list. `rig` must therefore
// stay declared before `clips`, which are read against it.
AnimationAssets::AnimationAssets()
    : file(Asset::Load("characters/animations.json")),
      rig(std::make_shared<Rig>(Asset::Load("characters/rig.json"))),
      clips(ReadClips(Asset::Load("characters/clips.json"), *rig)) {
    // The cues name sound groups, which exist only once the sounds are loaded.
    Service<SoundAssets>();
    // The effects come before the rows, because the cues of a row look them up by name.
    for (const auto& [name, effect] : file["effects"].Members()) effects[name] = ReadEffect(name, effect);
    // A broken row stops the game now, and not when it is first played.
    for (const auto& [key, row] : file["rows"].Members()) Row(key);
}

// Checks the key first, so the error points at the asset that names the row and not at the row
// table.
AnimationDataRowPtr AnimationAssets::Row(const Asset& key) const {
    key.Require(file["rows"].Has(key.Text()), "there is no animation row \"" + key.Text() + "\"");
    return Row(key.Text());
}

// A style maps six roles to row keys. The constructor reads the rows without a pitch, so the
// voices in the folder of a pitch are first looked up here.
void AnimationAssets::GiveMotions(StreamerDataRow& streamer, const Asset& style, const std::string& voice) const {
    style.Require(file["styles"].Has(style.Text()), "there is no such motion style");
    const Asset keys = file["styles"][style.Text()];
    // Follows two steps: the role gives a row key in the style, and the key gives the row. ReadRow
    // is called directly because Row would drop the voice.
    const auto row = [&](std::string_view role) { return ReadRow(keys[role].Text(), voice); };
    streamer.baseIdle = row("baseIdle");
    streamer.baseAction = row("baseAction");
    streamer.battleStart = row("battleStart");
    streamer.battleAction = row("battleAction");
    streamer.battleWin = row("battleWin");
    streamer.battleLose = row("battleLose");
}

// Builds a new object on each call, so two streamers with the same style do not share a row.
AnimationDataRowPtr AnimationAssets::ReadRow(const std::string& key, const std::string& voice) const {
    const Asset asset = file["rows"][key];
    // The pitch becomes a folder before the language: "high" gives "high/ja/" and "high/en/", and
    // an empty voice gives "ja/" and "en/".
    const std::string pitch = voice.empty() ? "" : voice + "/";
    AnimationDataRow row{.key = key,
                         .clip = Named(clips, asset["clip"]),
                         .speed = asset.Float("speed", 1),
                         .isLoop = asset.Bool("isLoop", false),
                         .shape = asset.Has("shape") ? ReadShapeType(asset["shape"]) : SHAPE_TYPE::NONE,
                         .voiceData = ReadVoices(asset, pitch + "ja/"),
                         .voiceDataEn = ReadVoices(asset, pitch + "en/")};
    // A cue may hold an effect, a sound or both, and then both use the same time. They go to
    // separate lists.
    for (const Asset& cue : asset.Items("cues")) {
        const float time = cue["time"].Float();
        if (cue.Has("effect")) {
            row.animSyncEffectList.push_back({Named(effects, cue["effect"]), cue["offset"].AsVec3(), time});
        }
        if (cue.Has("sound")) {
            // The row keeps just the name of the group, so a wrong name would otherwise go
            // unnoticed until the cue is played.
            cue.Require(Service<AudioManager>().HasGroup(cue["sound"].Text()), "there is no such sound group");
            row.animSyncAudioList.push_back({cue["sound"].Text(), time});
        }
    }
    return std::make_shared<AnimationDataRow>(std::move(row));
}
