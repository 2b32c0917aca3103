#pragma once

#include <memory>

namespace Corvane::Gameplay::Placeables {

// The token a placeable's callback carries so that a placeable outliving it never reaches it: the
// placeable keeps only a weak view. A copy (a cloned skill) gets a token of its own.
class PlacerLifetime {
public:
    PlacerLifetime() = default;
    PlacerLifetime(const PlacerLifetime&) {}
    PlacerLifetime& operator=(const PlacerLifetime&) { return *this; }

    std::weak_ptr<const int> Token() const { return _token; }

private:
    std::shared_ptr<const int> _token = std::make_shared<const int>(0);
};

}  // namespace Corvane::Gameplay::Placeables
