#include "stream/effects/TapEffect.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "stream/effects/PoolDisableParticle.h"

namespace {

constexpr int vibrationMilliseconds = 5;

}  // namespace

void TapEffect::Start() {
    Subscribe(tapArea->pointerDown, [this](const PointerEvent&) { OnTap(); });
    Subscribe(tapArea->pointerUp, [this](const PointerEvent&) { isDown = false; });
}

void TapEffect::OnTap() {
    isDown = true;
    VQJSaveData& save = VQJSaveDataMaanger::Instance()->data;
    if (save.systemData.vibrationSetting == 0) Service<Device>().Vibrate(vibrationMilliseconds);
    if (save.trophyData.tapCount < TrophySaveData::mostTaps) ++save.trophyData.tapCount;
    for (const ObjectTemplate& effect : effectTemplate) CreateEffect(effect);
}

void TapEffect::CreateEffect(const ObjectTemplate& effect) {
    ParticleSystem& particles = PoolDisableParticle::Take(effect);
    particles.Play();
    particles.Object().SetPosition(
        targetCamera->ScreenToWorldPoint(Vec3(Service<Input>().FirstPlayer().pointer, posZ)));
}
