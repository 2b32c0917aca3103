#pragma once

namespace Corvane::Gameplay::Placeables {

class BaitTotem;

// The skill that placed a bait totem: told once when the totem has faded out; it takes it back.
class IBaitTotemCaster {
public:
    virtual ~IBaitTotemCaster() = default;
    virtual void OnTotemFinish(BaitTotem& totem) = 0;
};

}  // namespace Corvane::Gameplay::Placeables
