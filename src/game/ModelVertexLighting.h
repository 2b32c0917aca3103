#pragma once

#include "items/equipment/IModelVertexLighting.h"

namespace Corvane::Game {

// Dressed boss models lit by the level's vertex lighting: the model's own lighting record is paused
// while pieces are swapped and painted again once the dressing completes.
class ModelVertexLighting : public Units::Items::IModelVertexLighting {
public:
    void Pause(Platform::GameObject& model) override;
    void Refresh(Platform::GameObject& model) override;
    void IgnoreMeshes(Platform::GameObject& model, Platform::GameObject& visual) override;
};

}  // namespace Corvane::Game
