#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "items/EquipmentElement.h"
#include "items/UnitType.h"
#include "platform/math/Quaternion.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Units::Items {

class BossInformation;
class EquipmentConfig;
class InventoryItem;

// Creates a boss's model in menus and cutscenes and dresses it with the boss's equipment. The
// model template of a unit type is the asset named by the type's text form in the type's menu
// bundle ("boss/<race><class>/base").
class BossModelSpawner {
public:
    using ModelReady = std::function<void(Platform::GameObject*)>;
    // Runs once when the spawning is over, whether the model was set up, its template was missing or
    // its dummy was gone by then: what a caller waiting for the spawn waits for.
    using SpawnFinished = std::function<void()>;

    // From inventory items: their definitions and their alloys' elements.
    static void SpawnBossModel(ModelReady callback, const BossInformation& boss, const std::vector<InventoryItem>& items,
                               Platform::GameObject* dummy, float scale, Platform::Quaternion rotation, const std::string& layerName,
                               int targetRenderQueue, SpawnFinished finished = {});
    // Onto an existing model at once, or onto a new instance of the type's template when it arrives.
    // The callback is not called when the dummy is gone by then (the new model is destroyed).
    static void SpawnBossModel(ModelReady callback, const BossInformation& boss, const std::vector<const EquipmentConfig*>& equips,
                               const std::vector<EquipmentElement>& elements, Platform::GameObject* dummy, float scale,
                               Platform::Quaternion rotation, const std::string& layerName, const std::optional<UnitType>& overrideUnitType,
                               Platform::GameObject* existingModel, int targetRenderQueue, SpawnFinished finished = {});
    // Dresses the model, puts it and its children on the layer and places it under the dummy.
    static void SetupBossModel(const BossInformation& boss, const std::vector<const EquipmentConfig*>& equips,
                               const std::vector<EquipmentElement>& elements, Platform::GameObject* dummy, float scale,
                               Platform::Quaternion rotation, const std::string& layerName, const std::optional<UnitType>& overrideUnitType,
                               Platform::GameObject* model, int targetRenderQueue);
};

}  // namespace Corvane::Units::Items
