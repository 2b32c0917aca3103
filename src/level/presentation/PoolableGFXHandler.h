#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "core/pools/IResetable.h"
#include "core/pools/ISetupable.h"
#include "level/presentation/GraphicsQuality.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Gfx {

// A pooled visual effect: one component on an effect template, keyed in the pools by UniqueId.
class PoolableGFXHandler : public Platform::Component,
                           public Utils::PooledIdentity,
                           public Pool::ISetupable<PoolableGFXHandler>,
                           public Pool::IResetable<PoolableGFXHandler> {
public:
    // One-time preparation of a fresh clone.
    virtual void Init() { _initialized = true; }

    // Remembers the pool the instance came from and marks it active.
    void Setup(Pool::CVPool<PoolableGFXHandler>* pool, PoolableGFXHandler*) override {
        _pool = pool;
        _active = true;
    }

    // Back into the pool: tagged "Bakeable", switched off and unparented.
    void Reset() override {
        Platform::GameObject* owner = GetGameObject();
        owner->SetTag("Bakeable");
        owner->SetActive(false);
        owner->GetTransform().SetParent(nullptr);
        _active = false;
    }

    bool Initialized() const { return _initialized; }
    bool Active() const { return _active; }
    Pool::CVPool<PoolableGFXHandler>* OwningPool() const { return _pool; }

    // Qualities at which the effect exists at all (all three by default).
    GraphicsQuality PossibleQualities = GraphicsQuality::Low | GraphicsQuality::Medium | GraphicsQuality::High;

private:
    Pool::CVPool<PoolableGFXHandler>* _pool = nullptr;
    bool _active = false;
    bool _initialized = false;
};

}  // namespace Corvane::Gameplay::Gfx
