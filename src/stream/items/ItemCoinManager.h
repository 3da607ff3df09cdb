#pragma once

#include "platform/scene/Component.h"

class ItemDataManager;

/// The coins that the items yield by themselves: none, since income is paid in views and only stages pay money.
class ItemCoinManager : public Component {
public:
    Ref<ItemDataManager> itemManager;

    double GetCoinAcquirableIn1Seconds() const { return 0; }
};
