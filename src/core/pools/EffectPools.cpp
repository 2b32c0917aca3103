#include "core/pools/EffectPools.h"

#include "core/collections/ITypeIdentifier.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableReseter.h"
#include "core/pools/specifics/DefaultPoolableSetuper.h"
#include "core/pools/specifics/PoolableGFXHandlerInstantiator.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Pool {

using Gfx::PoolableGFXHandler;

std::unique_ptr<EffectPoolTable> BuildEffectPools(const std::vector<Scene::ScenePooledObject>& entries) {
    auto setuper = std::make_shared<Specifics::DefaultPoolableSetuper<PoolableGFXHandler>>();
    auto reseter = std::make_shared<Specifics::DefaultPoolableReseter<PoolableGFXHandler>>();
    auto identifier = std::make_shared<Specifics::DefaultPoolableIdentifier<PoolableGFXHandler>>();
    auto table = std::make_unique<EffectPoolTable>(static_cast<int32_t>(entries.size()));
    for (const Scene::ScenePooledObject& entry : entries) {
        Platform::GameObject* templateObject = entry.Template.Get();
        const auto* key = templateObject != nullptr ? templateObject->GetComponent<Utils::ITypeIdentifier>() : nullptr;
        if (key == nullptr) {
            Platform::Debug::LogError("Effect pools: an effect template is missing or has no unique id; skipped");
            continue;
        }
        const int32_t uniqueId = key->UniqueId();
        if (CVPool<PoolableGFXHandler>* earlier = table->Item(uniqueId)) {
            earlier->Release();
            delete earlier;
        }
        auto* pool = new CVPool<PoolableGFXHandler>();
        table->Add(uniqueId, pool);
        pool->WarmUp(std::make_shared<Specifics::PoolableGFXHandlerInstantiator>(templateObject), setuper, reseter,
                     identifier, entry.PoolCapacity);
    }
    return table;
}

void ReleaseEffectPools(std::unique_ptr<EffectPoolTable>& table) {
    if (!table) return;
    table->StartIterator();
    while (table->Next()) {
        CVPool<PoolableGFXHandler>* pool = table->Current();
        pool->Release();
        delete pool;
    }
    table->Clear();
    table.reset();
}

}  // namespace Corvane::Gameplay::Pool
