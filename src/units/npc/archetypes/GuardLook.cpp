/*
 * Draws one index, then walks the mesh names, enabling the renderer of the drawn one and disabling
 * the others.
 */
#include "units/npc/archetypes/GuardLook.h"

#include "core/util/CVRandom.h"
#include "core/util/ExtensionMethods.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace Corvane::Gameplay::Unit::Npc {

int GuardLook::ShowOne(Platform::Transform& unit, const std::vector<std::string>& meshes) {
    if (meshes.empty()) return -1;
    const int count = static_cast<int>(meshes.size());
    const int shown = Wrappers::CVRandom::GlobalRandom().RangeI(count - 1);
    for (int i = 0; i < count; ++i) {
        Platform::Transform* mesh = Corvane::Utils::ExtensionMethods::FindDeepChildren(&unit, meshes[static_cast<std::size_t>(i)]);
        // A name without an object is skipped but can still be the one drawn; the meshes found are
        // then all hidden and that index is returned.
        if (mesh == nullptr) continue;
        if (auto* renderer = mesh->GetGameObject()->GetComponent<Platform::Renderer>()) renderer->SetEnabled(i == shown);
    }
    return shown;
}

}  // namespace Corvane::Gameplay::Unit::Npc
