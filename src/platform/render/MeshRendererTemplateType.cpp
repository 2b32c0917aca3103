/*
 * Registers the mesh filter and the renderers of meshes, particles, lines and trails as template
 * types, and turns the JSON of their custom fields into materials and meshes. Register ties each
 * custom field to a small lambda, which passes the component and its JSON to one of two readers. A
 * reader builds its whole result before the component is changed, so JSON it refuses with a
 * TemplateFieldError leaves the earlier material or mesh in place.
 */
#include "platform/render/MeshRendererTemplateType.h"

#include <memory>
#include <string>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace Platform {

namespace {

// {"Name": "...", "MainTexture": "...", "Properties": ["_Color", ...]}: the renderer's one shared
// material, with its main texture and the properties its shader has.
void ReadRendererMaterial(Renderer& renderer, const nlohmann::json& v) {
    // A missing key reads as an empty text, while a key that is present with another type is an
    // error. The lambda is defined ahead of the object check below but called only after it.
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
    // An absent "MainTexture" arrives as an empty name, which Material takes as having no main
    // texture.
    renderer.SetSharedMaterial(std::make_shared<Material>(text("Name"), std::move(properties), text("MainTexture")));
}

// {"Name": "...", "Vertices": [[x, y, z], ...], "Triangles": [a, b, c, ...]}: the filter's shared mesh.
std::shared_ptr<Mesh> ReadFilterMesh(const nlohmann::json& v) {
    if (!v.is_object()) throw TemplateFieldError("expects {\"Name\", \"Vertices\", \"Triangles\"}");
    auto mesh = std::make_shared<Mesh>();
    if (const auto it = v.find("Name"); it != v.end()) TemplateValues::Read(*it, mesh->name);
    // The vertices are read before the triangles, whatever order the JSON lists them in, because
    // the index check below needs the final vertex count.
    if (const auto it = v.find("Vertices"); it != v.end()) {
        if (!it->is_array()) throw TemplateFieldError("expects \"Vertices\" as a list of [x, y, z]");
        // emplace_back returns a reference to the new vertex, so Read fills it in place.
        for (const auto& vertex : *it) TemplateValues::Read(vertex, mesh->vertices.emplace_back());
    }
    if (const auto it = v.find("Triangles"); it != v.end()) {
        // A list of 6 numbers gives two triangles and an empty list gives none; 7 numbers are
        // refused whole rather than cut short.
        if (!it->is_array() || it->size() % 3 != 0) throw TemplateFieldError("expects \"Triangles\" as three vertex indices a triangle");
        for (const auto& index : *it) {
            int vertex = 0;
            TemplateValues::Read(index, vertex);
            // With 4 vertices the indices 0 to 3 pass, and -1 or 4 throws. Without "Vertices" the
            // count is 0, so every index is refused.
            if (vertex < 0 || vertex >= mesh->VertexCount()) throw TemplateFieldError("a triangle names a vertex the mesh lacks");
            mesh->triangles.push_back(vertex);
        }
    }
    return mesh;
}

}  // namespace

// The material reader takes the base Renderer, so one function serves the four renderer types.
// Plain numbers need no reader and are bound by member pointer.
void MeshRendererTemplateType::Register() {
    ComponentTypeRegistry::Register<MeshFilter>("MeshFilter").Custom("Mesh", [](MeshFilter& f, const nlohmann::json& v) { f.sharedMesh = ReadFilterMesh(v); });
    ComponentTypeRegistry::Register<MeshRenderer>("MeshRenderer").Custom("Material", [](MeshRenderer& r, const nlohmann::json& v) { ReadRendererMaterial(r, v); });
    // What draws an effect's particles: its material, whose render queue a panel may raise.
    ComponentTypeRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer")
        .Custom("Material", [](ParticleSystemRenderer& r, const nlohmann::json& v) { ReadRendererMaterial(r, v); });
    // The lines and trails of effects: their material and end widths (a trail's length in seconds).
    ComponentTypeRegistry::Register<LineRenderer>("LineRenderer")
        .Custom("Material", [](LineRenderer& r, const nlohmann::json& v) { ReadRendererMaterial(r, v); })
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth);
    ComponentTypeRegistry::Register<TrailRenderer>("TrailRenderer")
        .Custom("Material", [](TrailRenderer& r, const nlohmann::json& v) { ReadRendererMaterial(r, v); })
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth);
}

}  // namespace Platform
