/*
 * Starts or stops a whole list of emitters with one call, and after cloning points the copy's list
 * at the emitters the clone map gives.
 */
#pragma once

#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/particles/ParticleSystem.h"

namespace Corvane::Gameplay::Gfx {

// Plays and stops a group of particle emitters together.
class ParticleSystemController : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> Systems;

    void RemapReferences(const Platform::CloneMap& map) override {
        // Taken by reference, so the stored entries themselves are replaced.
        for (auto& s : Systems) s = map.Map(s);
    }
    void PlayAll() {
        for (const auto& s : Systems) {
            // An emitter that has gone reads as null and is passed over, so the others still play.
            if (Platform::ParticleSystem* p = s.Get()) p->Play();
        }
    }
    void StopAll() {
        for (const auto& s : Systems) {
            if (Platform::ParticleSystem* p = s.Get()) p->Stop();
        }
    }
};

}  // namespace Corvane::Gameplay::Gfx
