#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundOutput.h"
#include "platform/reactive/Subject.h"

/// The run's named sound groups and its music. It outlives the scenes, so music and volumes carry across them. A sound
/// counts as playing for its length in unscaled game time, whatever the device does, so that runs repeat.
class AudioManager {
public:
    /// One playing of a clip.
    struct Playback {
        SoundId id = 0;
        double start = 0;
        double end = 0;

        bool IsPlaying() const;
    };

    /// The name of each group, playlist and lone clip as it starts, heard or not.
    Subject<const std::string&> started;

    /// A group plays its variations in turn.
    void AddGroup(std::string name, std::vector<SharedClip> variations);
    /// A playlist is one clip on a loop, and goes by the clip's name.
    void AddPlaylist(SharedClip clip);
    bool HasGroup(std::string_view name) const { return groups.contains(name); }

    /// Sounds over whatever the group is already playing. An unknown name is an error once there are any groups.
    void Play(std::string_view group, float volume = 1);
    bool IsPlaying(std::string_view group) const;
    /// Stops all of the group.
    void Stop(std::string_view group);
    /// `Stop`, then `Play`.
    void Restart(std::string_view group, float volume = 1);

    /// Takes the place of the playing one. The one that is already playing goes on undisturbed.
    void StartPlaylist(std::string_view name);
    void StopPlaylist();
    /// Empty while none plays.
    const std::string& CurrentPlaylist() const { return playlist; }
    void SetPlaylistVolume(float volume);
    void SetPlaylistsMuted(bool muted);

    /// Applies to everything: groups, music, audio sources and speech.
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume);

    /// Plays a clip that belongs to no group, as an `AudioSource` does.
    Playback PlayClip(const SharedClip& clip, float volume);

private:
    struct Group {
        std::vector<SharedClip> variations;
        std::size_t next = 0;
        std::vector<Playback> playbacks = {};
    };

    Playback Begin(const SharedClip& clip, float volume, bool loop);
    float HeardPlaylistVolume() const { return playlistsMuted ? 0 : playlistVolume; }

    std::map<std::string, Group, std::less<>> groups;
    std::map<std::string, SharedClip, std::less<>> playlists;
    std::string playlist;
    SoundId music = 0;
    SoundId lastId = 0;
    float playlistVolume = 0.5f;
    float masterVolume = 1;
    bool playlistsMuted = false;
};
