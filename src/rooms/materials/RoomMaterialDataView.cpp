/*
 * Shows one material entry in a cell and applies it on a click.
 */
#include "rooms/materials/RoomMaterialDataView.h"

#include "rooms/materials/RoomMaterialEditManager.h"

void RoomMaterialDataView::SetData(const RoomMaterialData& data) {
    // The click handler reads this copy, so a reused cell applies the entry it shows now.
    _data = data;
    Show(data.materialName, data.price, data.itemData.materialImg, !data.isPurchased && data.itemData.isBuyItem);
}

void RoomMaterialDataView::Start() {
    RoomListCell::Start();
    Subscribe(setButton->clicked, [this] {
        RoomMaterialEditManager& surfaces = *RoomMaterialEditManager::Instance();
        // Must come before closing, which clears the surface that `ChangeMaterial` acts on.
        surfaces.ChangeMaterial(_data.itemData, false);
        surfaces.CloseWindow();
    });
}
