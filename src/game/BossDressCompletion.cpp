/*
 * Runs a callback once when the watched switcher reports its model complete; a new watch replaces
 * the previous one, and destruction cancels it.
 */
#include "game/BossDressCompletion.h"

#include <utility>

#include "items/equipment/ModelEquipmentSwitcher.h"

namespace Corvane::Game {

void BossDressCompletion::Watch(Units::Items::ModelEquipmentSwitcher& switcher, std::function<void()> complete) {
    Stop();
    _switcher = &switcher;
    _complete = std::move(complete);
    switcher.OnModelComplete.Register({this, &BossDressCompletion::OnModelComplete});
}

void BossDressCompletion::OnModelComplete(Units::Items::ModelEquipmentSwitcher*) {
    // Stop clears the stored callback, so it is moved out first. Calling it last lets it start a
    // new Watch that stays in place.
    std::function<void()> complete = std::move(_complete);
    Stop();
    if (complete) complete();
}

void BossDressCompletion::Stop() {
    if (auto* switcher = _switcher.Get()) switcher->OnModelComplete.Unregister({this, &BossDressCompletion::OnModelComplete});
    _switcher = Platform::ObjectRef<Units::Items::ModelEquipmentSwitcher>();
    _complete = nullptr;
}

void BossDressCompletion::OnDestroy() { Stop(); }

}  // namespace Corvane::Game
