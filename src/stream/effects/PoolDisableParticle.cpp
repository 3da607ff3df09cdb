#include "stream/effects/PoolDisableParticle.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/ObjectPool.h"

namespace {

template <class T>
T& GetOrAdd(SceneObject& object) {
    T* found = object.Get<T>();
    return found ? *found : object.Add<T>();
}

}  // namespace

ParticleSystem& PoolDisableParticle::Take(const ObjectTemplate& effectTemplate) {
    SceneObject& object = Service<ObjectPool>().Take(effectTemplate);
    GetOrAdd<PoolDisableParticle>(object);
    ParticleSystem& particles = GetOrAdd<ParticleSystem>(object);
    if (particles.IsPlaying()) particles.Stop();
    return particles;
}

void PoolDisableParticle::Start() {
    EveryFrame([this, particles = Ref(GetOrAdd<ParticleSystem>(Object()))] {
        if (!particles->IsAlive()) Service<ObjectPool>().Return(Object());
    });
}
