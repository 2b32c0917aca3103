#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/EquipmentElement.h"
#include "items/UnitType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Units::Items {
class BossInformation;
class EquipmentConfig;
class InventoryItem;
}  // namespace Corvane::Units::Items

namespace Corvane::Lair::Items {

// The boss model of a lair screen's preview, placed under the object this component sits on. The
// first dressing spawns the model, later ones dress it again. A model takes frames to arrive:
// dressings asked for meanwhile are kept (the last one wins) and put on the model when it arrives,
// so a preview never gets a second model. Clearing destroys the model; a spawn still on its way is
// then dropped when it arrives.
class BossPreviewModel : public Platform::Component {
public:
    using EquipmentConfig = Units::Items::EquipmentConfig;
    using EquipmentElement = Units::Items::EquipmentElement;

    std::string LayerName;
    int RenderQueue = -1;

    Platform::GameObject* Model() const { return _model.Get(); }
    bool Spawning() const { return _spawning; }
    // Models asked of the model source so far.
    int Spawns() const { return _spawns; }

    void Dress(const Units::Items::BossInformation& boss, const std::vector<const EquipmentConfig*>& equips,
               const std::vector<EquipmentElement>& elements, const std::optional<Units::UnitType>& overrideUnitType);
    // The same with owned pieces, each coloured by its alloy.
    void Dress(const Units::Items::BossInformation& boss, const std::vector<Units::Items::InventoryItem>& items);
    void Clear();
    // The pieces of the last dressing asked for (on the model, or waiting for it).
    const std::vector<const EquipmentConfig*>& Wearing() const { return _wearing; }

private:
    struct Dressing {
        Units::UnitType BossType;
        std::vector<const EquipmentConfig*> Equips;
        std::vector<EquipmentElement> Elements;
        std::optional<Units::UnitType> OverrideUnitType;
    };

    void Spawn();
    void Apply(const Dressing& dressing, Platform::GameObject* model);
    void Arrived(Platform::GameObject* model, int generation);
    void SpawnFinished(int generation);

    Platform::ObjectRef<Platform::GameObject> _model;
    std::optional<Dressing> _pending;
    std::vector<const EquipmentConfig*> _wearing;
    bool _spawning = false;
    int _spawns = 0;
    // Raised by Clear: what a spawn of an older generation brings is not this preview's any more.
    int _generation = 0;
};

}  // namespace Corvane::Lair::Items
