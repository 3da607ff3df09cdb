/*
 * Looks up sounds by name, hands them to the sound output under fresh ids, and keeps its own
 * record of when each began and will end. Whether something plays is answered from that record and
 * the unscaled clock, not from the output. Starting a sound also publishes its name. Volumes are
 * remembered here and passed on to the output.
 */
#include "platform/audio/AudioManager.h"

#include <algorithm>

#include "platform/reactive/FrameLoop.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

bool AudioManager::Playback::IsPlaying() const {
    return Service<FrameLoop>().UnscaledNow() + FrameLoop::tolerance < end;
}

void AudioManager::AddGroup(std::string name, std::vector<SharedClip> variations) {
    for (const SharedClip& clip : variations) Service<SoundOutput>().Prepare(clip);
    // Adding a name again replaces the group, which starts over at its first variation and forgets
    // its playbacks.
    groups.insert_or_assign(std::move(name), Group{std::move(variations)});
}

void AudioManager::AddPlaylist(SharedClip clip) {
    Service<SoundOutput>().Prepare(clip);
    const std::string& name = clip->name;
    playlists.insert_or_assign(name, std::move(clip));
}

void AudioManager::Play(std::string_view group, float volume) {
    const auto found = groups.find(group);
    if (found == groups.end()) {
        if (!groups.empty()) return Log::Error("no sound group is named \"{}\"", group);
        // Without any groups at all, the name is still published, though nothing sounds.
        return started.Publish(std::string(group));
    }
    auto& [variations, next, playbacks] = found->second;
    // Drops the finished ones, or the list would grow with each call.
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.IsPlaying(); });
    // Three variations play as 0, 1, 2, 0 and so on.
    playbacks.push_back(Begin(variations[next++ % variations.size()], volume, false));
    started.Publish(found->first);
}

bool AudioManager::IsPlaying(std::string_view group) const {
    const auto found = groups.find(group);
    return found != groups.end() && std::ranges::any_of(found->second.playbacks, &Playback::IsPlaying);
}

void AudioManager::Stop(std::string_view group) {
    const auto found = groups.find(group);
    if (found == groups.end()) return;
    for (const Playback& playback : found->second.playbacks) Service<SoundOutput>().Stop(playback.id);
    found->second.playbacks.clear();
}

void AudioManager::Restart(std::string_view group, float volume) {
    Stop(group);
    Play(group, volume);
}

void AudioManager::StartPlaylist(std::string_view name) {
    if (name == playlist) return;
    const auto found = playlists.find(name);
    if (found == playlists.end() && !playlists.empty()) return Log::Error("no playlist is named \"{}\"", name);
    StopPlaylist();
    // Set after `StopPlaylist`, which clears the name.
    playlist = name;
    if (found != playlists.end()) music = Begin(found->second, HeardPlaylistVolume(), true).id;
    started.Publish(playlist);
}

void AudioManager::StopPlaylist() {
    // Harmless when no music was started: `music` is then 0, an id that `Begin` doesn't give out
    // at first, since it counts up before use.
    Service<SoundOutput>().Stop(music);
    music = 0;
    playlist.clear();
}

void AudioManager::SetPlaylistVolume(float volume) {
    // Kept even while muted, so that unmuting brings back the latest volume.
    playlistVolume = volume;
    Service<SoundOutput>().SetVolume(music, HeardPlaylistVolume());
}

void AudioManager::SetPlaylistsMuted(bool muted) {
    playlistsMuted = muted;
    Service<SoundOutput>().SetVolume(music, HeardPlaylistVolume());
}

void AudioManager::SetMasterVolume(float volume) {
    masterVolume = volume;
    Service<SoundOutput>().SetMasterVolume(volume);
}

AudioManager::Playback AudioManager::PlayClip(const SharedClip& clip, float volume) {
    const Playback playback = Begin(clip, volume, false);
    started.Publish(clip->name);
    return playback;
}

AudioManager::Playback AudioManager::Begin(const SharedClip& clip, float volume, bool loop) {
    Service<SoundOutput>().Play(++lastId, clip, volume, loop);
    const double now = Service<FrameLoop>().UnscaledNow();
    // The end is one length of the clip, also for a loop; the music therefore keeps only the id.
    return {lastId, now, now + clip->seconds};
}
