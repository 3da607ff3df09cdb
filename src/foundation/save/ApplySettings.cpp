// The part of the save manager that puts the options into effect. It reaches up to the two scenes' controllers.

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/scenes/SceneName.h"
#include "foundation/screen/ResolutionConverter.h"
#include "platform/audio/AudioManager.h"
#include "platform/services/Notifications.h"
#include "rooms/editor/RoomEditUtil.h"
#include "stream/GameManager.h"

namespace {

std::optional<float> RenderWeight(int quality) {
    constexpr float weights[] = {1.0f, 0.5f, 0.2f};
    if (quality < 0 || quality >= std::ssize(weights)) return std::nullopt;
    return weights[quality];
}

void ApplySoundAndNotices(const SystemSettingData& options) {
    const bool isSilent = options.soundSetting != 0;
    Service<AudioManager>().SetMasterVolume(isSilent ? 0 : 1);
    Service<AudioManager>().SetPlaylistsMuted(isSilent);
    if (options.noticeetting != 0) Service<Notifications>().CancelScheduled();
}

}  // namespace

void VQJSaveDataMaanger::UpdateSetting() {
    // The first avatar is built before the tree is read; the default options would unmute a muted game for a moment.
    if (!isLoaded) return;
    const std::string& scene = Service<Scene>().Name();
    if (scene == SceneName::GameScene) UpdateSettingGame();
    if (scene == SceneName::EditScene) UpdateSettingEdit();
}

void VQJSaveDataMaanger::UpdateSettingGame() {
    const SystemSettingData& options = data.systemData;
    ApplySoundAndNotices(options);
    const GameDirector* director = GameDirector::Find();
    if (!director) return;
    GameManager& controller = *director->gm;
    controller.rc->resolutionWeight = RenderWeight(options.quality).value_or(controller.rc->resolutionWeight);
    Log::Debug("phys={}", options.physics);
    controller.ChangeSpringBoneEnabled(options.physics == 0);
}

void VQJSaveDataMaanger::UpdateSettingEdit() {
    const SystemSettingData& options = data.systemData;
    ApplySoundAndNotices(options);
    RoomEditUtil* editor = RoomEditUtil::Find();
    if (!editor) return;
    for (const Ref<ResolutionConverter>& converter : editor->rc) {
        converter->resolutionWeight = RenderWeight(options.quality).value_or(1);
    }
    editor->ChangeSpringBoneEnabled(options.physics == 0);
}
