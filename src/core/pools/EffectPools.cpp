/*
 * Builds one pool per usable effect template of a scene, keyed by the template's unique id, and
 * later tears them all down. The filling is left to a warm-up function installed beforehand;
 * without one, BuildEffectPools logs each entry and returns an empty table. The table holds raw
 * pointers, so it must go back through ReleaseEffectPools.
 */
#include "core/pools/EffectPools.h"

#include "core/collections/ITypeIdentifier.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Pool {

using Gfx::PoolableGFXHandler;

namespace {
EffectPoolWarmUp& WarmUpFunction() {
    // Initialised on first call, so it can be set even during another file's static
    // initialisation.
    static EffectPoolWarmUp warmUp = nullptr;
    return warmUp;
}
}  // namespace

void SetEffectPoolWarmUp(EffectPoolWarmUp warmUp) { WarmUpFunction() = warmUp; }
EffectPoolWarmUp GetEffectPoolWarmUp() { return WarmUpFunction(); }

std::unique_ptr<EffectPoolTable> BuildEffectPools(const std::vector<Scene::ScenePooledObject>& entries) {
    const EffectPoolWarmUp warmUp = WarmUpFunction();
    auto table = std::make_unique<EffectPoolTable>(static_cast<int32_t>(entries.size()));
    for (const Scene::ScenePooledObject& entry : entries) {
        Platform::GameObject* templateObject = entry.Template.Get();
        const auto* key = templateObject != nullptr ? templateObject->GetComponent<Utils::ITypeIdentifier>() : nullptr;
        if (key == nullptr) {
            Platform::Debug::LogError("Effect pools: an effect template is missing or has no unique id; skipped");
            continue;
        }
        if (warmUp == nullptr) {
            Platform::Debug::LogError("Effect pools: no effect pool warm-up is installed; skipped");
            continue;
        }
        const int32_t uniqueId = key->UniqueId();
        // Two entries with one id: the earlier pool is ended here, as nothing else would delete
        // it.
        if (CVPool<PoolableGFXHandler>* earlier = table->Item(uniqueId)) {
            earlier->Release();
            delete earlier;
        }
        auto* pool = new CVPool<PoolableGFXHandler>();
        table->Add(uniqueId, pool);
        warmUp(*pool, templateObject, entry.PoolCapacity);
    }
    return table;
}

void ReleaseEffectPools(std::unique_ptr<EffectPoolTable>& table) {
    if (!table) return;
    table->StartIterator();
    while (table->Next()) {
        CVPool<PoolableGFXHandler>* pool = table->Current();
        // Release passes leaveFrameLoop as true to the pool's helper; the destructor alone would
        // pass false.
        pool->Release();
        delete pool;
    }
    table->Clear();
    table.reset();
}

}  // namespace Corvane::Gameplay::Pool
