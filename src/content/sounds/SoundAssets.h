#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

/// Everything under assets/sounds/. Loading it hands the sound groups and playlists to the `AudioManager`, and renders
/// nothing.
class SoundAssets {
public:
    SoundAssets();

    /// A line of assets/sounds/voices.json, such as "ja/tap1". A prefix picks another pitch of voice: "high/ja/tap1",
    /// "low/ja/tap1". Null for an unknown name.
    SharedClip FindVoice(std::string_view name) const;

private:
    std::map<std::string, SharedClip, std::less<>> voices;
};
