/*
 * Places the objects that `dataList` describes, one to a frame, and publishes `onComplate` after
 * the last. With `isDebug` set it also times each placement and logs the times from shortest to
 * longest.
 */
#include "foundation/scenes/SceneCreater.h"

#include <algorithm>

#include "foundation/time/DateTime.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"

namespace {

SceneObject& Place(const SceneCreaterData& entry) {
    SceneObject& object = entry.template_.Instantiate();
    object.localPosition = entry.localPostion;
    object.localRotation = FromEuler(entry.localEulerAngles);
    object.localScale = entry.localScale;
    // A kinematic body isn't moved by forces or gravity, so the object stays where its entry puts
    // it.
    if (auto* body = object.Get<PhysicsBody>()) body->isKinematic = true;
    return object;
}

float MillisecondsComponent(TimeSpan span) {
    return static_cast<float>(span.ticks * 1000 / TimeSpan::ticksPerSecond % 1000);
}

}  // namespace

void SceneCreater::Start() {
    // The subscription comes before `CreateScene`, so that no completion can be missed.
    Subscribe(onComplate, [](bool placed) {
        if (placed) Log::Debug("配置完了");
    });
    CreateScene();
}

void SceneCreater::AddData(const ObjectTemplate& source, const SceneCreaterData& entry) {
    dataList.push_back(entry);
    const bool isKnown = std::ranges::count(dataList, source, &SceneCreaterData::template_) > 0;
    Log::Debug("{} {}: entry {}", isKnown ? "added" : "new", source.Name(), entry.instanceID);
}

bool SceneCreater::IsRegister(const SceneCreaterData& entry) const {
    return std::ranges::count(dataList, entry.instanceID, &SceneCreaterData::instanceID) > 0;
}

Routine SceneCreater::InstanceObjects() {
    if (isDebug) Log::Debug("=======InstanceObjects======");
    std::vector<CreateTimer> timers;
    for (std::size_t index = 0; index < dataList.size(); ++index) {
        // The routine is suspended between frames, when `AddData` may reallocate the list; a copy
        // and an index outlast that, where a reference might not. An entry added meanwhile is
        // placed too, as the size is read anew each round.
        const SceneCreaterData entry = dataList[index];
        const DateTime began = DateTime::Now();
        SceneObject& object = Place(entry);
        if (isDebug) {
            timers.push_back({entry.template_, MillisecondsComponent(DateTime::Now() - began)});
            object.name = fmt::format("{}_{}", index, entry.template_.Name());
            Log::Debug("{}={}", index, entry.template_.Name());
        }
        co_await Wait::Frame();
    }
    std::ranges::stable_sort(timers, {}, &CreateTimer::createTime);
    for (const CreateTimer& timer : timers) Log::Debug("作成時間:{}={}ms", timer.template_.Name(), timer.createTime);
    // An empty list comes straight here, so completion is published even when nothing was placed.
    onComplate.Publish(true);
}
