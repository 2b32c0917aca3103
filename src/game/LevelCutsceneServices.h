#pragma once

#include <typeinfo>

#include "level/presentation/cutscenes/ICutsceneServices.h"

namespace Corvane::Game {

// The level's cutscene services of the game's own: a cutscene's `SpawnBoss` dresses the loaded
// player's current boss on the cutscene's placeholder and hands the boss unit there to the boss
// controller. The rest (fades, pausing, the empty substate) stays with the defaults until the level
// needs them.
class LevelCutsceneServices final : public Gameplay::Cutscenes::ICutsceneServices {
public:
    // The model is dressed with the boss's display equipment and skins at scale 1, identity rotation,
    // layer "Default", and the placeholder takes the boss's own scale; the unit is handed over as a
    // task of `host`. A model that arrives after the placeholder or the host has gone hands over nothing.
    void SpawnCurrentBoss(Platform::Transform& placeholder, Platform::Component& host) override;

    // Installs these services unless others are (a test's recording ones stay); Uninstall removes only these.
    void Install() {
        // Read the current services once: a call inside typeid is evaluated, which some compilers warn of.
        const ICutsceneServices& current = ICutsceneServices::Current();
        if (typeid(current) == typeid(ICutsceneServices)) ICutsceneServices::Install(this);
    }
    void Uninstall() {
        if (&ICutsceneServices::Current() == this) ICutsceneServices::Install(nullptr);
    }
};

}  // namespace Corvane::Game
