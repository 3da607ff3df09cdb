#pragma once

#include "rooms/RoomListCell.h"
#include "rooms/materials/RoomMaterialData.h"

/// A cell of a material window. Its set button puts the material on the window's surface.
class RoomMaterialDataView : public RoomListCell {
public:
    RoomMaterialData _data;

    void SetData(const RoomMaterialData& data);

private:
    void Start() override;
};
