#pragma once

namespace Platform {
class GameObject;
}

namespace Corvane::Units::Items {

// Plays the one-shot effects of the menu scenes (an effect object of the level presentation's
// effect kind). The composition root installs the implementation in Current; with none, the
// effects are only moved into place.
class IMenuEffectPlayer {
public:
    virtual ~IMenuEffectPlayer() = default;
    virtual void Initialise(Platform::GameObject& effect) = 0;
    virtual void Play(Platform::GameObject& effect) = 0;

    static inline IMenuEffectPlayer* Current = nullptr;
};

}  // namespace Corvane::Units::Items
