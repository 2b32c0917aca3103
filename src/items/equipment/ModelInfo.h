#pragma once

namespace Corvane::Units::Items {

// Carries nothing: what a model holds lives on its other components.
class ModelInfo {
public:
    ModelInfo() = default;
};

}  // namespace Corvane::Units::Items
