#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/SystemTextDataRow.h"
#include "platform/render/Texture.h"
#include "stream/avatar/AnimationDataRow.h"

struct StreamerDataRow;
using StreamerDataRowPtr = std::shared_ptr<StreamerDataRow>;

/// One streamer: a rival on the ladder, and a look that the player can wear.
struct StreamerDataRow {
    /// Saved, and sent to the server: an id never changes.
    int streamerID = 0;
    /// 1 is the top.
    int streamerRank = 0;
    std::vector<LocalizationText> streamerName;
    std::vector<SystemTextDataRow> battleMessageIDList;

    AnimationDataRowPtr battleStart;
    /// Also a collaboration partner's answer to a tap.
    AnimationDataRowPtr battleAction;
    AnimationDataRowPtr battleWin;
    AnimationDataRowPtr battleLose;
    AnimationDataRowPtr baseIdle;
    AnimationDataRowPtr baseAction;

    /// Its root carries a `StreamerUnit`.
    ObjectTemplate streamerModel;
    TexturePtr streamerIcon;
    std::string author;
    /// Multiplies taps and income while this streamer is the collaboration partner.
    float collaborationDPSRate = 1;
    float collaborationMoneyRate = 1;
    bool initSkinRelease = false;
    /// Whether the avatar speaks while it wears this row.
    bool playVoice = false;
    std::string url;
    bool isDefaultData = false;

    /// A copy with animation rows of its own. The model, the icon and the clips are shared.
    StreamerDataRowPtr Clone() const;
};
