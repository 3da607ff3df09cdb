#pragma once

#include <map>
#include <optional>

#include "foundation/save/SaveTroubles.h"
#include "foundation/text/SystemTextDataRow.h"
#include "platform/scene/Component.h"

class MessageViewManager;

/// Tells the player of each trouble with the save, as soon as the message window is free. A trouble is settled only
/// when the player closes the window on it, so neither another message nor a scene change can swallow it.
class SaveTroubleNotice : public Component {
public:
    Ref<MessageViewManager> messageView;
    std::map<SaveTrouble, SystemTextDataRow> texts;

private:
    void Start() override;
    void Check();

    std::optional<SaveTrouble> shown;
};
