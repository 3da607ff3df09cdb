#include "online/visit/MoveRecorder.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "online/api/APIManager.h"

namespace {

/// A sample lies further than this from the one before.
constexpr float shortestStep = 0.5f;

}  // namespace

void MoveRecorder::Start() {
    saveData.clear();
    lastCreateTime = DateTime::Now();
    EveryFrame([this, frames = 0]() mutable {
        if (++frames < IntervalFrame) return;
        frames = 0;
        if (cnt < saveLimit) AddPos();
    });
}

void MoveRecorder::AddPos() {
    const Vec3 position = target->Position();
    if (glm::distance(prevPos, position) <= shortestStep) return;

    const auto floored = [factor = static_cast<float>(keta)](float value) { return std::floor(value * factor) / factor; };
    const DateTime now = DateTime::Now();
    const float pause = cnt > 0 ? static_cast<float>((now - lastCreateTime).TotalSeconds()) : 0;
    saveData.push_back({floored(position.x), floored(position.z), pause});
    ++cnt;
    prevPos = position;
    lastCreateTime = now;
}

const MoveRecorderServerData& MoveRecorder::GetData() {
    const VQJSaveDataMaanger& save = *VQJSaveDataMaanger::Instance();
    sdata = {save.GetSkinID(), APIManager::GetEncText(save.GetChannelName().value_or("")), saveData};
    return sdata;
}
