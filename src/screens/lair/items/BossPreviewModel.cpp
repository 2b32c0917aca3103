/*
 * Keeps one boss model under its object and dresses it, although the model arrives later through
 * callbacks. Dress goes straight to Apply when a model exists; otherwise it stores the request in
 * _pending and starts Spawn unless one is running. Arrived takes the model in, and SpawnFinished
 * puts on what was asked for meanwhile. Each spawn carries the generation it began in, which is
 * how Clear can disown it.
 */
#include "screens/lair/items/BossPreviewModel.h"

#include "items/bosses/BossInformation.h"
#include "items/bosses/BossModelSpawner.h"
#include "items/equipment/InventoryItem.h"
#include "items/equipment/EquipmentUtil.h"
#include "player/helpers/BossUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Quaternion.h"

namespace Corvane::Lair::Items {

using Units::Items::BossModelSpawner;

void BossPreviewModel::Dress(const Units::Items::BossInformation& boss, const std::vector<const EquipmentConfig*>& equips,
                             const std::vector<EquipmentElement>& elements,
                             const std::optional<Units::UnitType>& overrideUnitType) {
    Dressing dressing{boss.UnitType, equips, elements, overrideUnitType};
    _wearing = equips;
    if (Platform::GameObject* model = _model.Get()) {
        Apply(dressing, model);
        return;
    }
    _pending = std::move(dressing);
    if (!_spawning) Spawn();
}

void BossPreviewModel::Dress(const Units::Items::BossInformation& boss,
                             const std::vector<Units::Items::InventoryItem>& items) {
    Dress(boss, Players::BossUtil::GetBossEquipments(items), Players::BossUtil::GetBossEquipmentElements(items), std::nullopt);
}

void BossPreviewModel::Clear() {
    // A spawn begun at generation 0 that reports after this has become 1 gets its model destroyed
    // in Arrived, and SpawnFinished ignores it, leaving the flag and request of a newer spawn
    // alone.
    ++_generation;
    _pending.reset();
    _wearing.clear();
    // Lets the next Dress spawn at once instead of waiting for the disowned spawn.
    _spawning = false;
    if (Platform::GameObject* model = _model.Get()) Platform::Object::Destroy(model);
    _model.Reset();
}

void BossPreviewModel::Apply(const Dressing& dressing, Platform::GameObject* model) {
    Units::Items::BossInformation boss;
    boss.UnitType = dressing.BossType;
    // The existing model is handed in to be dressed, so the arrival callback is empty.
    BossModelSpawner::SpawnBossModel({}, boss, dressing.Equips, dressing.Elements, GetGameObject(), 1.0f,
                                     Platform::Quaternion::identity, LayerName, dressing.OverrideUnitType, model,
                                     RenderQueue);
}

void BossPreviewModel::Spawn() {
    if (!_pending) return;
    const Dressing dressing = std::move(*_pending);
    // Emptied before the spawn call, so whatever SpawnFinished finds here was asked for during the
    // spawn. _spawning is likewise set first, or a callback running inside the call would have its
    // reset overwritten.
    _pending.reset();
    _spawning = true;
    ++_spawns;
    const int generation = _generation;
    // The callbacks can outlive this component, so they hold a reference that they test instead of
    // a bare pointer. A model arriving after the component has gone is destroyed, as nobody else
    // would own it.
    Platform::ObjectRef<BossPreviewModel> self(this);
    Units::Items::BossInformation boss;
    boss.UnitType = dressing.BossType;
    BossModelSpawner::SpawnBossModel(
        [self, generation](Platform::GameObject* model) {
            if (auto* preview = self.Get()) {
                preview->Arrived(model, generation);
            } else if (model != nullptr) {
                Platform::Object::Destroy(model);
            }
        },
        boss, dressing.Equips, dressing.Elements, GetGameObject(), 1.0f, Platform::Quaternion::identity, LayerName,
        dressing.OverrideUnitType, nullptr, RenderQueue, [self, generation] {
            if (auto* preview = self.Get()) preview->SpawnFinished(generation);
        });
}

void BossPreviewModel::Arrived(Platform::GameObject* model, int generation) {
    if (model == nullptr) return;
    if (generation != _generation) {
        Platform::Object::Destroy(model);
        return;
    }
    _model = model;
}

void BossPreviewModel::SpawnFinished(int generation) {
    if (generation != _generation) return;
    _spawning = false;
    if (!_pending) return;
    // What was asked for while the model was on its way is put on it now; without a model (its
    // template is missing) asking again would fail the same way.
    if (Platform::GameObject* model = _model.Get()) Apply(*_pending, model);
    _pending.reset();
}

}  // namespace Corvane::Lair::Items
