/*
 * Gathers the mesh filters below an object, keeps one colour buffer for each, and enters the
 * object with VertexLightingUtil. When SetupAndRegisterOnEnable is set, enabling runs Setup if it
 * is still due and then Register; disabling and destroying take the object out again. The tint
 * setters and the hit flash write their fields here first and then notify VertexLightingUtil. The
 * utility is handed the raw `this`, so the object has to be unregistered before it goes.
 */
#include "level/presentation/lighting/VertexLitObject.h"

#include <algorithm>

#include "level/presentation/lighting/VertexDynamicUnlitObject.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "platform/log/LogSink.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace Corvane::Gameplay::Lighting {

void VertexLitObject::RemapReferences(const Platform::CloneMap& map) {
    for (auto& o : IgnoredObjects) o = map.Map(o);
    for (auto& f : MeshFilters) {
        Platform::MeshFilter* original = f.Get();
        f = map.Map(f);
        // A clone (a pooled unit or effect, made while its pool fills) takes its own meshes now, with
        // room for their colours: made at its first paint, they came from the heap in the frame the
        // clone first showed, in the middle of a level. A filter outside the clone is left as it is.
        Platform::MeshFilter* filter = f.Get();
        if (filter == nullptr || filter == original) continue;
        if (Platform::Mesh* mesh = filter->GetMesh()) mesh->ReserveColors32(static_cast<std::size_t>(mesh->VertexCount()));
    }
}

void VertexLitObject::OnEnable() {
    // Leaving first drops a registration still held, so an object with SetupAndRegisterOnEnable
    // off does not stay registered through this call.
    Unregister();
    if (!SetupAndRegisterOnEnable) return;
    if (!IsSetup) Setup(false);
    Register();
}

void VertexLitObject::OnDisable() { Unregister(); }

void VertexLitObject::OnDestroy() {
    Unregister();
    IgnoredObjects.clear();
    MeshFilters.clear();
    Colors.clear();
}

void VertexLitObject::Setup(bool forced) {
    if (IsSetup && !forced) return;
    // Without CheckForDynamicMeshes an unforced call keeps the lists the object already holds and
    // leaves IsSetup as it was, so the next enable comes through here again. Rebuilding such an
    // object takes a forced call.
    if (!CheckForDynamicMeshes && !forced) {
        if (MeshFilters.empty()) Platform::Debug::LogError("This object should have been baked already!! (" + Name() + ")");
        return;
    }
    MeshFilters.clear();
    Colors.clear();
    for (Platform::MeshFilter* filter : GetGameObject()->GetComponentsInChildren<Platform::MeshFilter>(false)) {
        Platform::GameObject* owner = filter->GetGameObject();
        if (owner->GetComponent<VertexDynamicUnlitObject>() != nullptr) continue;
        if (std::find(IgnoredObjects.begin(), IgnoredObjects.end(), Platform::ObjectRef<Platform::GameObject>(owner)) !=
            IgnoredObjects.end()) {
            continue;
        }
        MeshFilters.emplace_back(filter);
        // A filter without a mesh still gets an entry, with zero colours, so MeshFilters[i] and
        // Colors[i] keep naming the same mesh.
        const int count = filter->sharedMesh ? filter->sharedMesh->VertexCount() : 0;
        Colors.push_back(VertexLitObjectColors{count, std::vector<Platform::Color32>(static_cast<std::size_t>(count))});
    }
    MeshFiltersLength = static_cast<int>(MeshFilters.size());
    IsSetup = true;
}

void VertexLitObject::Register() {
    if (IsRegistered) return;
    IsRegistered = true;
    VertexLightingUtil::RegisterVertexLitObject(this);
}

void VertexLitObject::Unregister() {
    if (!IsRegistered) return;
    IsRegistered = false;
    VertexLightingUtil::UnregisterVertexLitObject(this);
}

void VertexLitObject::SetAbnormalEffectColor(Platform::Color32 color) {
    AbnormalEffectColor = color;
    HasAbnormalEffectColor = true;
    VertexLightingUtil::ForcePaint(this);
}

void VertexLitObject::UnsetAbnormalEffectColor() {
    HasAbnormalEffectColor = false;
    VertexLightingUtil::ForcePaint(this);
}

void VertexLitObject::PlayDamageEffect() {
    // A flash starts only when the multiplier is below 0.3: at the resting 0.2 a hit sets it to
    // 1.0, while a second hit at 0.6 changes nothing.
    if (HasTakeDamageEffect && ColorMultiplier < 0.3f) {
        ColorMultiplier = 1.0f;
        VertexLightingUtil::NoteFlash(this);
    }
}

}  // namespace Corvane::Gameplay::Lighting
