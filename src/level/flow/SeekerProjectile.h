#pragma once

#include <cstdint>

#include "core/collections/IIdentifier.h"
#include "core/collections/ITypeIdentifier.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Level {

// A pooled seeker projectile; keyed by its template's UniqueId.
class SeekerProjectile : public Platform::Component, public Corvane::Gameplay::Utils::IIdentifier, public Corvane::Gameplay::Utils::ITypeIdentifier {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }
    int32_t UniqueId() const override { return _uniqueId; }
    void SetUniqueId(int32_t uniqueId) override { _uniqueId = uniqueId; }

    // Effect played where it is destroyed; may be unset.
    Gfx::PoolableGFXHandler* DestroyGfx = nullptr;

private:
    int32_t _id = 0;
    int32_t _uniqueId = 0;
};

}  // namespace Corvane::Gameplay::Level
