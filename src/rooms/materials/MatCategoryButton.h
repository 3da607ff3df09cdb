#pragma once

#include "platform/scene/Component.h"
#include "rooms/materials/RoomMaterialDataRow.h"

class Button;
class Label;

/// The tab that opens one surface's material window.
class MatCategoryButton : public Component {
public:
    Ref<Button> button;
    Ref<Label> label;
    RoomSurface itemType = RoomSurface::WALL;

    /// Writes the label in the current language.
    void Init();
    /// In place of the window that is open.
    void Open();

private:
    void Start() override;
};
