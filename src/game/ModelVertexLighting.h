#pragma once

#include "items/equipment/IModelVertexLighting.h"

namespace Corvane::Game {

// Dressed boss models lit by the level's vertex lighting: the model's own lighting record is paused
// while pieces are swapped and painted again once the dressing completes.
class ModelVertexLighting : public Units::Items::IModelVertexLighting {
public:
    // The model's VertexLitObject.
    Platform::Component* Find(Platform::GameObject& model) override;
    void Pause(Platform::Component& record) override;
    void Refresh(Platform::Component& record) override;
    void IgnoreMeshes(Platform::Component& record, Platform::GameObject& visual) override;
};

}  // namespace Corvane::Game
