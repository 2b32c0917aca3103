/*
 * Keeps one list of materials that starts out shared and is swapped for private copies on first
 * use.
 */
#include "platform/render/Renderer.h"

namespace Platform {

// A clone shares the template's materials until it asks for its own.
Renderer::Renderer(const Renderer& other) : Component(other), shared_(other.shared_) {}

// Clearing the flag makes the next Materials() call copy the new list.
void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    shared_ = std::move(materials);
    instanced_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_.clear();
    if (material) shared_.push_back(std::move(material));
    instanced_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    if (!instanced_) {
        for (auto& m : shared_) {
            // Each copy replaces the shared entry in the same list, so SharedMaterials() then
            // returns the copies too. Null entries stay, keeping the indexes.
            if (m) m = m->MakeInstance();
        }
        instanced_ = true;
    }
    return shared_;
}

Material* Renderer::GetMaterial() {
    const auto& all = Materials();
    return all.empty() ? nullptr : all[0].get();
}

}  // namespace Platform
