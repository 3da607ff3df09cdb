/*
 * Saves pictures of a render target as PNG files, through the `Capture` service. The public
 * methods differ in the file name they build and share `Write`, which logs an error if saving
 * fails.
 */
#include "rooms/dev/IconCaptureManager.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/FolderStorage.h"
#include "platform/services/Log.h"

void IconCaptureManager::SavePng(int itemid) const {
    // The arguments are numbered, so the path comes first: id 7 gives
    // "Assets/GameData/Img/ItemImg/st_7.png" by default.
    Write(fmt::format("{1}st_{0}.png", itemid, path));
}

void IconCaptureManager::ItemSavePng(int itemid) const {
    Write(fmt::format("{1}/{2}Item_{0}.png", itemid, FolderStorage::UserFolder().string(), path));
}

void IconCaptureManager::MatSavePng() {
    const RoomMaterialDataRow* row = matData->Find(matCurrentID);
    if (!row) return Log::Warning("no material has the id {}", matCurrentID);
    planeTarget->materials = {row->material};
    NextFrame([this] {
        // The id goes up only after it has named the file: 3 writes "RoomMaterial03.png" and
        // leaves 4 for the next call.
        Write("Assets/GameData/Img/RoomMaterialIcon/" + fmt::format("RoomMaterial{0:02}.png", matCurrentID++));
    });
}

void IconCaptureManager::Start() {
    auto* player = charaRootArea ? charaRootArea->GetInChildren<AnimationPlayer>() : nullptr;
    if (player && clip) player->CrossFade(clip, 0);
}

void IconCaptureManager::Write(const std::string& file) const {
    Capture& capture = Service<Capture>();
    if (!capture.SavePng(capture.ReadPixels(*RenderTextureRef), file)) Log::Error("could not write {}", file);
}
