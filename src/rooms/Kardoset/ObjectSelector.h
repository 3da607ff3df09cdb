#pragma once

#include "platform/scene/Component.h"
#include "rooms/catalogue/RoomItemDataList.h"

class RoomItemDataManager;

namespace Kardoset {

class ObjectPlacer;

/// Ties the catalogue window to edit mode: they open and close together, and a chosen row becomes the placer's ghost.
class ObjectSelector : public Component {
public:
    /// Also the catalogue from which stored rooms are rebuilt.
    const RoomItemDataList* roomItemData = nullptr;
    Ref<RoomItemDataManager> itemManager;
    Ref<ObjectPlacer> objPlacer;
    /// The placer's open action.
    std::string activeKey;
    bool isOpen = false;
    Subject<bool> menuCollapsed;

    /// Closing this way doesn't keep the list's scroll position.
    void Toggle(bool val);
    /// Leaves edit mode and closes the list, whatever the value.
    void Enable(bool val);
    /// Chooses the row with that `itemID` and closes the list; edit mode goes on.
    void UseItem(int index);

    bool isMouseOnUI() const;
    void CastOnCollapseEvent(bool val) { menuCollapsed.Publish(val); }

private:
    void Start() override;
};

}  // namespace Kardoset
