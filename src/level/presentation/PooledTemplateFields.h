#pragma once

#include "level/presentation/PoolableGFXHandler.h"
#include "platform/assets/TemplateComponentType.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Gfx {

// The template fields pooled level objects share: the unique id a pooled template is kept by, and a
// link to an effect of the same template (its pooled effect handler).
class PooledTemplateFields {
public:
    template <class C>
    static void ReadUniqueId(C& pooled, const nlohmann::json& v) {
        if (!v.is_number_integer()) throw Platform::TemplateFieldError("expects a whole number");
        pooled.SetUniqueId(v.get<int>());
    }
    static PoolableGFXHandler* EffectAt(Platform::Transform& target) {
        auto* gfx = target.GetGameObject()->GetComponent<PoolableGFXHandler>();
        if (gfx == nullptr) throw Platform::TemplateFieldError("links to an object without a PoolableGFXHandler");
        return gfx;
    }
};

}  // namespace Corvane::Gameplay::Gfx
