#pragma once

namespace Platform {
class Component;
class GameObject;
}

namespace Corvane::Units::Items {

// The vertex lighting of a dressed boss model, which lives in the level's presentation. Painting is
// paused while a dressing swaps pieces and set up again when it completes, so new pieces are lit.
// The composition root installs the implementation in Current; with none, models are not lit.
class IModelVertexLighting {
public:
    virtual ~IModelVertexLighting() = default;
    // The model's lighting record, or null when the model is not lit; the dressing keeps it.
    virtual Platform::Component* Find(Platform::GameObject& model) = 0;
    virtual void Pause(Platform::Component& record) = 0;
    // Unpauses, sets the lighting up again and repaints it (or registers it when it is not yet).
    virtual void Refresh(Platform::Component& record) = 0;
    // Leaves every object with a mesh in `visual`'s hierarchy (inactive ones included) unlit.
    virtual void IgnoreMeshes(Platform::Component& record, Platform::GameObject& visual) = 0;

    static inline IModelVertexLighting* Current = nullptr;
};

}  // namespace Corvane::Units::Items
