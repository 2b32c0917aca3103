#pragma once

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "ui/BasePanel.h"

namespace Corvane::Units::Items {
class BossInformation;
}

namespace Corvane::Lair {

// The lair's main panel: the current boss stands on the boss stand as one dressed model. Each
// opening replaces the model of the last one, and a model that arrives after the panel started
// closing, or after a newer opening, is destroyed instead of being shown.
class LairPanel : public UI::BasePanel {
public:
    using ModelReady = std::function<void(Platform::GameObject*)>;
    // Spawns the boss's model under the stand; calls ready later with the model. The boss model
    // spawner unless a test scene puts its own.
    using Spawner = std::function<void(ModelReady ready, const Units::Items::BossInformation& boss, Platform::GameObject* stand)>;
    static inline Spawner Spawn;

    Platform::ObjectRef<Platform::GameObject> BossDummy;

    Platform::GameObject* Model() const { return _model.Get(); }

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void OnGameSettingsClick();

private:
    void ModelSpawned(Platform::GameObject* model, int generation);

    Platform::ObjectRef<Platform::GameObject> _model;
    int _generation = 0;
    bool _open = false;
};

}  // namespace Corvane::Lair
