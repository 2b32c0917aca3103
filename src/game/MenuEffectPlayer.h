#pragma once

#include "items/bosses/IMenuEffectPlayer.h"

namespace Corvane::Game {

// Menu-scene effects played through the effect object on them.
class MenuEffectPlayer : public Units::Items::IMenuEffectPlayer {
public:
    void Initialise(Platform::GameObject& effect) override;
    void Play(Platform::GameObject& effect) override;
};

}  // namespace Corvane::Game
