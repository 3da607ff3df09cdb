#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "platform/render/Material.h"

class Label;
class ModalBaseManager;
class RoomItemDataManager;
struct RoomSaveData;
struct ServerSaveData;
namespace Kardoset {
class ObjectPlacer;
class ObjectSelector;
}  // namespace Kardoset

/// The hub of the furniture tools, in every scene that shows a room. It rebuilds a stored room; in the editor it also
/// holds the build mode with its labels, keeps to the piece limit and saves the pieces.
class KardosetSettingData : public SceneSingleton<KardosetSettingData> {
public:
    enum class BUILD_MODE { NONE, EDIT, REMOVE };

    BUILD_MODE mode = BUILD_MODE::NONE;
    Ref<Kardoset::ObjectPlacer> placer;
    Ref<Kardoset::ObjectSelector> selector;

    // Only the editor has these.
    Ref<RoomItemDataManager> itemManager;
    MaterialPtr GhostMaterial;
    MaterialPtr DeleteMaterial;
    Ref<Label> infoLabel;
    Ref<SceneObject> labelRoot;
    Ref<Label> limitLabel;
    Ref<SceneObject> limitRoot;
    /// Opened when a piece is refused at the limit.
    Ref<ModalBaseManager> errorWindow;
    int lastSelectItemID = -1;

    /// Reads the save tree from storage again, dropping what wasn't written, and rebuilds the player's pieces.
    void Load();
    /// Rebuilds the pieces of a visited room.
    void LoadServerSaveData(const ServerSaveData& savedata);
    /// Stores the pieces as the player's room and writes the tree.
    void Save();

    /// Whether one more piece may be placed.
    bool IsCreate() const;
    void UpdateLabel();
    void UpdateLimitText();
    void PlayClickSound(std::string_view soundName);

private:
    void Start() override;
    /// Whatever the limit. A record that the catalogue doesn't know is skipped.
    void Rebuild(const std::vector<RoomSaveData>& records);
    int PieceCount() const;
};
