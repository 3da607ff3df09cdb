#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectTemplate.h"

class ParticleSystem;

/// Returns its object to the pool once the last of its particles has gone.
class PoolDisableParticle : public Component {
public:
    /// A stopped instance of the effect from the pool, which will find its own way back.
    static ParticleSystem& Take(const ObjectTemplate& effectTemplate);

private:
    void Start() override;
};
