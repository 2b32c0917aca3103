#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Units::Items {
class ModelEquipmentSwitcher;
}

namespace Corvane::Game {

// Sits on a boss model being dressed for a level and passes the dressing's completion on once. It
// lives and dies with the model, so a completion can never reach a model or switcher that is gone.
class BossDressCompletion : public Platform::Component {
public:
    // Waits for the switcher's next completion; a later Watch replaces the earlier one.
    void Watch(Units::Items::ModelEquipmentSwitcher& switcher, std::function<void()> complete);
    bool Waiting() const { return static_cast<bool>(_complete); }

protected:
    void OnDestroy() override;

private:
    void OnModelComplete(Units::Items::ModelEquipmentSwitcher* switcher);
    void Stop();

    Platform::ObjectRef<Units::Items::ModelEquipmentSwitcher> _switcher;
    std::function<void()> _complete;
};

}  // namespace Corvane::Game
