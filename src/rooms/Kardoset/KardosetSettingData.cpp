/*
 * Moves a room between stored records and live pieces, and keeps the editor's labels in step with
 * the build mode. Loading looks each record up in the catalogue and hands it to the placer; saving
 * goes the other way, from the placer's pieces to the records of room 0. The placer's pieces are
 * the one source for the count, so the limit check, the label and the save agree.
 */
#include "rooms/Kardoset/KardosetSettingData.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "online/api/ServerRecords.h"
#include "platform/audio/AudioManager.h"
#include "platform/ui/Label.h"
#include "rooms/Kardoset/ObjectPlacer.h"
#include "rooms/Kardoset/ObjectSelector.h"
#include "rooms/Kardoset/RoomItemObject.h"

void KardosetSettingData::Load() {
    VQJSaveDataMaanger& save = *VQJSaveDataMaanger::Instance();
    save.Load();
    Rebuild(save.GetRoomData(0).roomData);
}

void KardosetSettingData::LoadServerSaveData(const ServerSaveData& savedata) {
    Rebuild(savedata.roomData);
}

void KardosetSettingData::Save() {
    VQJSaveDataMaanger& save = *VQJSaveDataMaanger::Instance();
    std::vector<RoomSaveData>& records = save.GetRoomData(0).roomData;
    // The list is replaced, not merged, so a piece that has been removed from the room also leaves
    // the save.
    records.clear();
    for (const RoomItemObject* piece : placer->Pieces()) records.push_back(piece->saveData.Clone());
    save.Save();
}

bool KardosetSettingData::IsCreate() const {
    // At a limit of 50, the fiftieth piece is still allowed and the next is refused.
    return PieceCount() < VQJSaveDataMaanger::Instance()->GetRoomSetItemLimit();
}

void KardosetSettingData::UpdateLabel() {
    switch (mode) {
        case BUILD_MODE::REMOVE: infoLabel->text = InLanguage("削除モード", "删除移动"); break;
        case BUILD_MODE::EDIT: infoLabel->text = InLanguage("エディットモード", "EDIT MODE"); break;
        case BUILD_MODE::NONE: infoLabel->text.clear(); break;
    }
    const bool isBuilding = mode != BUILD_MODE::NONE;
    labelRoot->SetActive(isBuilding);
    limitRoot->SetActive(isBuilding);
    if (isBuilding) UpdateLimitText();
}

// Also called by the placer after an attempt to place, since the count can change while the mode
// doesn't.
void KardosetSettingData::UpdateLimitText() {
    const int count = PieceCount();
    const int limit = VQJSaveDataMaanger::Instance()->GetRoomSetItemLimit();
    limitLabel->text =
        InLanguage(fmt::format("設置数 {0}/{1}", count, limit), fmt::format("限制{0}/{1}", count, limit));
}

void KardosetSettingData::PlayClickSound(std::string_view soundName) {
    Service<AudioManager>().Restart(soundName);
}

void KardosetSettingData::Start() {
    // Scenes without the label never run `UpdateLabel`, which uses the other editor references
    // unchecked.
    if (infoLabel) Watch([this] { return mode; }, [this](BUILD_MODE) { UpdateLabel(); });
}

// Adds to what already stands in the room; it clears nothing first.
void KardosetSettingData::Rebuild(const std::vector<RoomSaveData>& records) {
    for (const RoomSaveData& record : records) {
        if (const RoomItemDataRow* row = selector->roomItemData->Find(record.roomItemID))
            placer->LoadData(*row, record);
    }
}

int KardosetSettingData::PieceCount() const {
    return static_cast<int>(placer->Pieces().size());
}
