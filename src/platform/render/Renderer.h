#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

namespace Platform {

class CloneMap;

// Base of what draws: its enabled flag (the component's) says whether it is shown, and it holds
// shared materials. Materials() hands out the renderer's own instances, made on first use, so that
// changing them leaves the shared ones (and other renderers) alone.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    bool IsVisible() const { return Enabled(); }

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return shared_; }
    Material* SharedMaterial() const { return shared_.empty() ? nullptr : shared_[0].get(); }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetSharedMaterial(std::shared_ptr<Material> material);

    const std::vector<std::shared_ptr<Material>>& Materials();
    Material* GetMaterial();
    bool HasInstances() const { return instanced_; }

private:
    std::vector<std::shared_ptr<Material>> shared_;
    bool instanced_ = false;
};

}  // namespace Platform
