/*
 * Runs the editor scene from loading to saving. `Start` loads the room and the wallets, connects
 * the buttons, dresses the avatar and then places its marker, in an order that later steps rely
 * on. While the scene runs, wallet and name events refresh the labels, and the save tree is kept
 * in step with the diamonds. Leaving and quitting both go through `Save`, while clearing the room
 * writes the tree directly and reloads the scene.
 */
#include "rooms/editor/RoomEditUtil.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/SceneName.h"
#include "foundation/text/DoubleExtensions.h"
#include "foundation/ui/NameInputManager.h"
#include "foundation/ui/SettingUIManager.h"
#include "online/ads/ADManager.h"
#include "online/api/APIManager.h"
#include "online/api/Replies.h"
#include "platform/animation/SpringBone.h"
#include "platform/audio/AudioManager.h"
#include "platform/reactive/Broker.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/PaintOver.h"
#include "rooms/materials/RoomMaterialEditManager.h"
#include "stream/avatar/CharacterChangeModel.h"
#include "stream/avatar/StreamerDataMaster.h"
#include "stream/avatar/StreamerUnit.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/PremiumBankManager.h"

namespace {

constexpr int entriesPerAdvert = 5;

VQJSaveDataMaanger& Saves() {
    return *VQJSaveDataMaanger::Instance();
}

void PlayClick() {
    Service<AudioManager>().Restart("ClickSE");
}

/// Brings the tree up to date for writing. The wallet publishes only later in the frame, so without its own save a
/// purchase made just now would be stored unpaid.
void SettleAccounts() {
    PremiumBankManager::Instance()->Save();
    Saves().UpdateTotalPlayTime();
}

}  // namespace

void RoomEditUtil::Start() {
    // With no marker set, `SetPlayerShadow` makes a new one from the model of the current skin.
    playerShadow = nullptr;
    LoadRoomAndWallets();
    previewCamera->Object().SetActive(false);
    WireButtons();
    Subscribe(Broker::Of<NameInputManager>(), [this](const NameInputManager&) { UpdateChannelName(); });
    WearSkin();
    SettingUIManager::Instance()->ApplaySaveDataToUI();
    if (ADManager::Find()) ADManager::HideBanner();
    SetPlayerShadow();
    // Comes after `SetPlayerShadow`, which puts the marker at the avatar. A stored spot then
    // replaces that place; without one the marker stays there.
    RestoreStandingSpot();
    Saves().UpdateLang(Saves().GetLang());
    AskForLikes();
    // The advert is shown when the count divides evenly: at 5 and 10 visits, but not at 7.
    if (ADManager::Find() && Saves().data.trophyData.inEditRoomCount % entriesPerAdvert == 0)
        ADManager::ShowInterstitial();
    Subscribe(Service<Application>().quitting, [this] { Save(); });
}

void RoomEditUtil::LoadRoomAndWallets() {
    KardosetSettingData::Instance()->Load();
    RoomMaterialEditManager::Instance()->LoadData(Saves().GetRoomData(0).roomMatData);

    PremiumBankManager& diamonds = *PremiumBankManager::Instance();
    // Subscribed before the balance is loaded, so that a change announced by the load reaches the
    // label too.
    Subscribe(diamonds.moneyUpdateEvent, [this](int) { UpdatePremiumMoney(); });
    const PlayerSaveData& player = Saves().data.playerData;
    BankManager::Instance()->LoadData(player.money, player.totalMoey);
    diamonds.LoadData(player.premiumMoney);
}

void RoomEditUtil::WireButtons() {
    Subscribe(previewButton->pointerDown, [this](const PointerEvent&) { ShowPreview(true); });
    Subscribe(previewButton->pointerUp, [this](const PointerEvent&) { ShowPreview(false); });
    Subscribe(playerHideButton->clicked, [this] {
        isHide = !isHide;
        // `isHide` has just been flipped, so the first click turns it from true to false and hides
        // the model.
        playerObject->Children().front()->SetActive(isHide);
        PlayClick();
    });
}

void RoomEditUtil::WearSkin() {
    // The default skin needs no exchange: the avatar keeps the model it has in the scene.
    if (Saves().GetSkinID() == PlayerSaveData::defaultSkin) return;
    modelChange->ChangeModel(Saves().GetSkinID());
    // The physics option has so far reached only the spring bones of the model that was just replaced.
    Saves().UpdateSetting();
}

void RoomEditUtil::RestoreStandingSpot() {
    const RoomSaveData& spot = Saves().data.playerPosData;
    // A position of exactly zero counts as no stored spot. The marker is also missing when no
    // streamer row was found for the skin.
    if (!playerShadow || spot.position == Vec3(0)) return;
    playerShadow->SetPosition(spot.position);
    playerShadow->SetEulerAngles(spot.rotation);
}

void RoomEditUtil::AskForLikes() {
    // Hidden until a count arrives, so a player without a server id, or a failed request, shows no
    // likes at all.
    likeRoot->SetActive(false);
    ServerData& server = Saves().data.serverData;
    if (server.id == APIManager::unregistered) return;
    // The request for likes is about a target room, so the player's own id is made the target
    // first.
    server.roomTargetID = server.id;
    GetLike();
}

void RoomEditUtil::ShowPreview(bool show) {
    mainCam->Object().SetActive(!show);
    previewCamera->Object().SetActive(show);
    PlayClick();
}

void RoomEditUtil::Save() {
    SettleAccounts();
    // Without a marker the spot stored earlier is kept.
    if (playerShadow) Saves().data.playerPosData = {0, playerShadow->Position(), playerShadow->EulerAngles()};
    KardosetSettingData::Instance()->Save();
}

void RoomEditUtil::ChangeGameScene() {
    PlayClick();
    Save();
    loadingCanvas->SetOpen(true);
    // The load waits a frame, so that the loading canvas can be drawn before the scene change
    // begins.
    NextFrame([] { Service<SceneLoader>().LoadAsync(SceneName::GameScene); });
}

void RoomEditUtil::RoomAllRemove() {
    // Assigns the whole record, so everything not named here falls back to its default. The floor
    // and the edge trim get material 1, the wall and the roof material 0.
    Saves().GetRoomData(0) = {
        .roomMatData = {.wallMaterialID = 0, .floorMaterialID = 1, .wakuMaterialID = 1, .roofMaterialID = 0}};
    SettleAccounts();
    // Writes the tree as it stands. The member `Save` is not called here, so the marker's present
    // place is not stored.
    Saves().Save();
    Service<SceneLoader>().LoadAsync(SceneName::EditScene);
}

void RoomEditUtil::SetPlayerShadow() {
    const StreamerDataRowPtr row = FindStreamerOrDefault(Saves().GetSkinID());
    if (!row) return;
    if (!playerShadow) {
        playerShadow = row->streamerModel.Instantiate(Object());
        playerShadow->name = "playerShadow";
    }
    // The row is cloned because looping is switched on for the marker alone; setting it on
    // `idleAnim` would change it for all who share that row.
    const AnimationDataRowPtr idle = idleAnim->Clone();
    idle->isLoop = true;
    playerShadow->SetPosition(playerObject->Position());
    playerShadow->SetEulerAngles(playerObject->EulerAngles());
    playerShadow->Get<StreamerUnit>()->PlayAnim(idle, false);
    ChangeGhostMaterial(*playerShadow);
}

void RoomEditUtil::ChangeGhostMaterial(SceneObject& g) const {
    PaintOver(g, shadowMaterial);
}

void RoomEditUtil::ChangeSpringBoneEnabled(bool val) {
    for (SpringBone* bone : playerObject->GetAllInChildren<SpringBone>(true)) bone->SetEnabled(val);
}

void RoomEditUtil::UpdatePremiumMoney() {
    const int balance = PremiumBankManager::Instance()->Money();
    // The label and the save tree get the same balance, so a later write of the tree stores what
    // the player sees.
    Saves().data.playerData.premiumMoney = balance;
    premiumMoneyLabel->text = ToReadableString(balance);
}

void RoomEditUtil::UpdateChannelName() {
    chNameLabel->text = Saves().GetChannelName().value_or("");
}

void RoomEditUtil::GetLike() {
    APIManager& api = *APIManager::Instance();
    Run(api.GetLike(), [this, &api] {
        // An answer without a readable count leaves `likeRoot` hidden.
        const std::optional<int> likes = replies::ReadCount(api.result);
        if (!likes) return;
        likeRoot->SetActive(true);
        likeCountLabel->text = std::to_string(*likes);
    });
}
