#include "content/sounds/SoundAssets.h"

#include "content/assets/Asset.h"

SoundAssets::SoundAssets() = default;

SharedClip SoundAssets::FindVoice(std::string_view name) const {
    const auto found = voices.find(name);
    return found == voices.end() ? nullptr : found->second;
}

SharedClip SoundAssets::Voice(const Asset& name) const {
    SharedClip clip = FindVoice(name.Text());
    name.Require(clip || voices.empty(), "is not a voice clip");
    return clip;
}
