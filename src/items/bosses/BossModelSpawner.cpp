/*
 * Puts a boss model under a dummy object, either by reusing a model the caller passes in or by
 * asking the installed model asset source for the template of the unit type. The inventory
 * overload feeds the general one, and both of its routes end in SetupBossModel, which dresses,
 * layers and places the model. On the loading route the work is finished in a lambda handed to the
 * source, so the lambda holds what it needs itself.
 */
#include "items/bosses/BossModelSpawner.h"

#include <memory>

#include "items/bosses/BossInformation.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/equipment/IModelAssetSource.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"
#include "platform/physics/LayerMask.h"

namespace Corvane::Units::Items {

using Platform::GameObject;

namespace {
// Visits the whole tree under the object, since setting the layer of a parent does not change its
// children.
void SetLayerRecursively(GameObject* object, int layer) {
    object->SetLayer(layer);
    Platform::Transform& transform = object->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) SetLayerRecursively(transform.GetChild(i)->GetGameObject(), layer);
}
}  // namespace

void BossModelSpawner::SpawnBossModel(ModelReady callback, const BossInformation& boss, const std::vector<InventoryItem>& items,
                                      GameObject* dummy, float scale, Platform::Quaternion rotation, const std::string& layerName,
                                      int targetRenderQueue, SpawnFinished finished) {
    // With no type override and no existing model, this overload always takes the loading route.
    SpawnBossModel(std::move(callback), boss, EquipmentUtil::GetEquipmentsFromInventory(items), EquipmentUtil::GetEquipmentElementsFromInventory(items), dummy, scale, rotation, layerName, std::nullopt, nullptr, targetRenderQueue,
                   std::move(finished));
}

void BossModelSpawner::SpawnBossModel(ModelReady callback, const BossInformation& boss, const std::vector<const EquipmentConfig*>& equips,
                                      const std::vector<EquipmentElement>& elements, GameObject* dummy, float scale,
                                      Platform::Quaternion rotation, const std::string& layerName,
                                      const std::optional<UnitType>& overrideUnitType, GameObject* existingModel, int targetRenderQueue,
                                      SpawnFinished finished) {
    // Nothing is loaded here, so both callbacks have run before the method returns, the model
    // callback first.
    if (existingModel != nullptr) {
        SetupBossModel(boss, equips, elements, dummy, scale, rotation, layerName, overrideUnitType, existingModel, targetRenderQueue);
        if (callback) callback(existingModel);
        if (finished) finished();
        return;
    }
    IModelAssetSource* source = IModelAssetSource::Current;
    if (source == nullptr) {
        Platform::Debug::LogError("Boss models cannot be spawned: no model asset source is installed");
        // The model callback is skipped, but the finish callback still runs, so a waiting caller
        // is released.
        if (finished) finished();
        return;
    }
    const UnitType type = overrideUnitType.value_or(boss.UnitType);
    // The boss is copied: the model may arrive after the caller's boss object is gone.
    auto bossCopy = std::make_shared<BossInformation>();
    // Only the unit type is carried over. On the loading route the dressing sees default values in
    // the other fields of the boss.
    bossCopy->UnitType = boss.UnitType;
    // The equips list is copied, but it holds plain pointers: the configs must live until the
    // model arrives. The dummy is held by reference object and looked up again on arrival.
    auto arrive = [callback = std::move(callback), bossCopy, equips, elements, target = Platform::ObjectRef<GameObject>(dummy), scale,
                   rotation, layerName, overrideUnitType, targetRenderQueue, finished = std::move(finished)](GameObject* model) {
        GameObject* parent = target.Get();
        if (model == nullptr) {
            Platform::Debug::LogError("The boss model template is missing");
        } else if (parent == nullptr) {
            Platform::Object::DestroyImmediate(model);
        } else {
            SetupBossModel(*bossCopy, equips, elements, parent, scale, rotation, layerName, overrideUnitType, model, targetRenderQueue);
            if (callback) callback(model);
        }
        if (finished) finished();
    };
    source->LoadModel(ModelEquipmentSwitcher::AnimatorBundle(type, true), type.ToString(), std::move(arrive));
}

void BossModelSpawner::SetupBossModel(const BossInformation& boss, const std::vector<const EquipmentConfig*>& equips,
                                      const std::vector<EquipmentElement>& elements, GameObject* dummy, float scale,
                                      Platform::Quaternion rotation, const std::string& layerName,
                                      const std::optional<UnitType>& overrideUnitType, GameObject* model, int targetRenderQueue) {
    if (model == nullptr) return;
    auto* switcher = model->GetComponent<ModelEquipmentSwitcher>();
    if (switcher == nullptr) switcher = model->AddComponent<ModelEquipmentSwitcher>();
    switcher->ApplyEquipmentVisuals(boss, equips, elements, layerName, overrideUnitType, targetRenderQueue, true);
    // Done after dressing, so children added by then get the layer as well. An empty name leaves
    // the layers as they are.
    if (!layerName.empty()) SetLayerRecursively(model, Platform::LayerMask::NameToLayer(layerName));
    Platform::Transform& transform = model->GetTransform();
    if (dummy != nullptr) transform.SetParent(&dummy->GetTransform(), false);
    // Local values are set after parenting, so they count from the dummy: scale 2 under a dummy
    // scaled 0.5 shows at size 1. Without a dummy the model keeps its current parent.
    transform.SetLocalPosition(Platform::Vector3::zero);
    transform.SetLocalScale(Platform::Vector3(scale, scale, scale));
    transform.SetLocalRotation(rotation);
}

}  // namespace Corvane::Units::Items
