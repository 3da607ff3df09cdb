/*
 * Assembles the stream scene under one root, in an order that follows its dependencies. Shared
 * managers, data, avatar and room come first, then the controller, and then a StreamScene is
 * passed from one area to the next. Earlier areas fill its refs and later ones dereference them,
 * so moving a call up can leave it with an empty ref. The music starts once the scene stands.
 */
#include "content/stream/StreamScene.h"

#include "content/career/Battle.h"
#include "content/career/RewardWindows.h"
#include "content/career/ShopWindows.h"
#include "content/career/TrophyWindow.h"
#include "content/career/TutorialWindow.h"
#include "content/characters/Characters.h"
#include "content/foundation/InfoWindow.h"
#include "content/foundation/NameDialog.h"
#include "content/foundation/SceneManagers.h"
#include "content/foundation/SettingsWindow.h"
#include "content/kit/Window.h"
#include "content/online/ConsentWindow.h"
#include "content/online/RankingBoard.h"
#include "content/online/ServerClient.h"
#include "content/rooms/FurnishedRoom.h"
#include "content/stream/StreamAreas.h"
#include "foundation/scenes/GameDirector.h"
#include "platform/audio/AudioManager.h"
#include "stream/GameManager.h"
#include "stream/chat/VoiceManager.h"
#include "stream/stage/IncrementGameManager.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/PremiumBankManager.h"
#include "stream/wallets/ViewManager.h"

namespace {

/// The controller and the managers that have no looks. The HUD lies under the controller's object.
GameManager& AddController(SceneObject& root) {
    SceneObject& managers = root.AddChild("managers");
    managers.Add<IncrementGameManager>();
    managers.Add<BankManager>();
    managers.Add<PremiumBankManager>();
    managers.Add<ViewManager>();
    managers.Add<VoiceManager>();

    auto& gm = root.AddChild("GameManager").Add<GameManager>();
    gm.loadingCanvas = kit::LoadingCover(gm.Object());
    // Lives with the other managers but is added last, because it needs the finished controller.
    managers.Add<GameDirector>().gm = gm;
    return gm;
}

void AddProfileWindows(const StreamScene& scene) {
    // One dialog serves both the channel button and the info window.
    NameInputManager& nameDialog = AddNameDialog(scene.root, NameInputManager::MODE::CHANNEL_NAME);
    // AddTopBar has to have stored the channel button by now.
    OpenWith(*scene.channelButton, nameDialog);
    AddInfoWindow(scene.root, *scene.menu.info, nameDialog);
    AddSettingsWindow(scene.root, *scene.menu.settings);
}

// Reads menu buttons that have to be set beforehand; the skin shop, the rewards and the tutorial
// are given just the root.
void AddCareerWindows(const StreamScene& scene) {
    AddShopWindow(scene.root, *scene.menu.shop);
    AddSkinShop(scene.root);
    AddTrophyWindow(scene.root, *scene.menu.trophies);
    AddRewardWindows(scene.root);
    AddTutorialWindow(scene.root);
}

}  // namespace

void BuildStreamScene(SceneObject& root) {
    AddSceneManagers(root);
    AddStreamerDataMaster(root);
    AddAvatar(root);
    AddFurnishedRoom(root);
    AddServerClient(root);
    AddAdManager(root);

    // Holds plain references to the root and the controller, so both have to exist first. Its
    // other members start empty and are filled by the calls below.
    StreamScene scene{root, AddController(root)};
    AddStage(scene);
    AddTopBar(scene);
    AddMenu(scene);
    AddChat(scene);
    AddAnnouncements(scene);
    AddParticles(scene);
    AddFloatingNumbers(scene);

    AddItemWindows(scene);
    AddSkills(scene);
    AddBattle(scene);
    AddProfileWindows(scene);
    AddCareerWindows(scene);
    AddRankingBoard(root, *scene.menu.ranking);

    Service<AudioManager>().StartPlaylist("MainBGM");
}
