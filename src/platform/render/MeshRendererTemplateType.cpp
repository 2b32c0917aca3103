#include "platform/render/MeshRendererTemplateType.h"

#include <memory>
#include <string>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Platform {

void MeshRendererTemplateType::Register() {
    // {"Name": "...", "MainTexture": "...", "Properties": ["_Color", ...]}: the renderer's one shared
    // material, with its main texture and the properties its shader has.
    ComponentTypeRegistry::Register<MeshRenderer>("MeshRenderer").Custom("Material", [](MeshRenderer& renderer, const nlohmann::json& v) {
        const auto text = [&v](const char* key) -> std::string {
            const auto it = v.find(key);
            if (it == v.end()) return std::string();
            if (!it->is_string()) throw TemplateFieldError(std::string("expects \"") + key + "\" as a text");
            return it->get<std::string>();
        };
        if (!v.is_object()) throw TemplateFieldError("expects {\"Name\", \"MainTexture\", \"Properties\"}");
        std::vector<std::string> properties;
        if (const auto it = v.find("Properties"); it != v.end()) {
            if (!it->is_array()) throw TemplateFieldError("expects \"Properties\" as a list of names");
            for (const auto& name : *it) {
                if (!name.is_string()) throw TemplateFieldError("expects \"Properties\" as a list of names");
                properties.push_back(name.get<std::string>());
            }
        }
        renderer.SetSharedMaterial(std::make_shared<Material>(text("Name"), std::move(properties), text("MainTexture")));
    });
}

}  // namespace Platform
