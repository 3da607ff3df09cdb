#pragma once

#include <vector>

#include "foundation/scenes/SceneSingleton.h"
#include "stream/avatar/StreamerDataRow.h"

/// Holds every streamer's row for a scene. The rows are the authored ones: clone one before changing it.
class StreamerDataMaster : public SceneSingleton<StreamerDataMaster> {
public:
    /// Stands in for an id that no row has. It is not among `data`.
    StreamerDataRowPtr defaultData;
    /// From the top of the ladder down, once the component has started.
    std::vector<StreamerDataRowPtr> data;

private:
    void Start() override;
};

/// The first row of the scene's holder with that id; none when there is no such row, or no holder.
StreamerDataRowPtr FindStreamer(int streamerID);
/// The same, with the holder's default row standing in.
StreamerDataRowPtr FindStreamerOrDefault(int streamerID);
