/*
 * Declares a preview component whose public fields are the authored setup and whose private fields
 * exist only for the running object. Start derives the private state from the setup, and copying
 * leaves that state behind. References to other objects are held through ObjectRef and are
 * remapped when the object is cloned.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pools/CVPool.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Platform {
class Animator;
}

namespace Corvane::Gameplay::Gfx {

class PoolableGFXHandler;
class SimpleGFXHandler;

// Replays a set of effects and animations at a fixed interval, for effect previews. It forces its
// time scale on the whole game every frame while it runs.
class GFXRepeater : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<Platform::GameObject>> Entities;
    std::vector<Platform::ObjectRef<Platform::Animator>> CharAnimator;
    std::string AnimationName;
    std::vector<Platform::ObjectRef<SimpleGFXHandler>> ParticleHolder;
    std::vector<Platform::ObjectRef<PoolableGFXHandler>> PoolableGfxHandler;
    float TimeToRepeat = 1.0f;  // seconds.frames notation
    float TimeScale = 1.0f;
    bool StartAndStop = false;
    // Which pass comes next when StartAndStop is set: true plays, false stops. Body flips it on
    // every such pass, and without StartAndStop it is neither read nor changed.
    bool playLoop = true;

    GFXRepeater() = default;
    GFXRepeater(const GFXRepeater& other);
    ~GFXRepeater() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void InterruptParticle();

    float RepeatSeconds() const { return _repeatSeconds; }

private:
    static Platform::Task Repeat(GFXRepeater* self, float firstWait);
    void Body();
    void PlayEverything();
    void StopEverything();
    void CrossFadeAll(const std::string& state);

    float _repeatSeconds = 0.0f;
    Platform::TaskHandle _repeat;
    // Owned here and attached to the poolable effects by Start, so it has to be released through
    // GfxHoldingPool::Drop, which also unregisters it.
    std::unique_ptr<Pool::CVPool<PoolableGFXHandler>> _holdingPool;
};

}  // namespace Corvane::Gameplay::Gfx
