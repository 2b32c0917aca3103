#pragma once

namespace Platform {

// Registers the mesh renderer as the scene template type "MeshRenderer": the drawn part of a unit's
// model, which the speech bubbles and the cameras' visibility tests look for; the mesh filter
// "MeshFilter" with its mesh, which vertex lighting paints; the particles', lines' and trails' renderers
// of effects. The composition root calls it with the game's other template types.
class MeshRendererTemplateType {
public:
    static void Register();
};

}  // namespace Platform
