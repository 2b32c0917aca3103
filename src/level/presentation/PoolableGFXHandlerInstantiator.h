#pragma once

#include "core/pools/specifics/SceneObjectCloning.h"
#include "core/pools/specifics/SceneObjectInstantiatorBase.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Pool::Specifics {

// Clones of an effect template, prepared once (Init). The clone is left as the template was: the
// effect's own reset switches it off when it goes back to its pool.
class PoolableGFXHandlerInstantiator final : public SceneObjectInstantiatorBase<Gfx::PoolableGFXHandler> {
public:
    explicit PoolableGFXHandlerInstantiator(Platform::GameObject* templateObject = nullptr) : Template(templateObject) {}

    Gfx::PoolableGFXHandler* Instantiate() override {
        auto* handler = PooledComponentOf<Gfx::PoolableGFXHandler>(CloneAtOrigin(Template.Get()));
        if (handler != nullptr) handler->Init();
        return handler;
    }

    Platform::ObjectRef<Platform::GameObject> Template;
};

}  // namespace Corvane::Gameplay::Pool::Specifics
