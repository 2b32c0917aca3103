/*
 * Swaps a unit's visible model for a pooled one and later undoes it, with an integer handle
 * linking the two calls. Showing borrows an instance, hides the unit's own model and records both
 * in _shown; restoring takes that record out and reverses the swap. The record also carries the
 * pool's address and the table epoch, which decide whether the model is returned or destroyed.
 */
#include "game/PooledHexModels.h"

#include <algorithm>

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/services/UnitPresentationUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/PoolKinds.h"

namespace Corvane::Game {

using Gameplay::Pool::Scene::ScenePool;
using Multiplayer::MultiplayerModelInfo;

namespace {

// Null when there are no pools for this type or none under the id.
Gameplay::Pool::CVPool<MultiplayerModelInfo>* ModelPool(int modelUniqueId) {
    auto* pools = ScenePool::Pools<MultiplayerModelInfo>();
    return pools != nullptr ? pools->Item(modelUniqueId, nullptr) : nullptr;
}

}  // namespace

Platform::GameObject* PooledHexModels::OwnModelOf(Platform::GameObject& unit) {
    Platform::Transform& transform = unit.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Platform::GameObject* child = transform.GetChild(i)->GetGameObject();
        // Inactive children are skipped, so a model already hidden by a hex is not picked again.
        if (child != nullptr && child->ActiveSelf() && child->GetComponent<Platform::Animator>() != nullptr) return child;
    }
    return nullptr;
}

int PooledHexModels::ShowHexModel(Gameplay::Unit::IEntity& unit, int modelUniqueId) {
    // Hexes whose unit went (with its level) are never restored: they are forgotten here.
    std::erase_if(_shown, [](const Shown& s) { return s.Unit.Get() == nullptr; });
    Platform::GameObject* unitObject = Gameplay::Gfx::UnitPresentationUtil::ObjectOf(unit);
    Platform::GameObject* own = unitObject != nullptr ? OwnModelOf(*unitObject) : nullptr;
    Gameplay::Pool::CVPool<MultiplayerModelInfo>* pool = own != nullptr ? ModelPool(modelUniqueId) : nullptr;
    // Borrowing comes after the unit, own model and pool are known, so those failures take no
    // instance out of the pool.
    MultiplayerModelInfo* model = pool != nullptr ? pool->UseInstance() : nullptr;
    Platform::GameObject* modelObject = model != nullptr ? model->GetGameObject() : nullptr;
    if (modelObject == nullptr) return 0;
    // The pooled model takes the own model's place, then the own model is hidden.
    Platform::Transform& at = own->GetTransform();
    modelObject->GetTransform().SetParent(&unitObject->GetTransform(), false);
    // Position and rotation are set after parenting, so the change of parent cannot shift them;
    // scale is not copied.
    modelObject->GetTransform().SetPosition(at.Position());
    modelObject->GetTransform().SetRotation(at.Rotation());
    own->SetActive(false);
    modelObject->SetActive(true);
    // Handles start at 1 because 0 reports that nothing was shown. After 2147483647 the next is 1,
    // which avoids signed overflow.
    _nextHandle = _nextHandle == 0x7FFFFFFF ? 1 : _nextHandle + 1;
    _shown.push_back({_nextHandle, modelUniqueId, ScenePool::TablesEpoch(), pool, unitObject, own, model});
    return _nextHandle;
}

void PooledHexModels::RestoreModel(Gameplay::Unit::IEntity&, int hexModel) {
    auto found = std::find_if(_shown.begin(), _shown.end(), [hexModel](const Shown& s) { return s.Handle == hexModel; });
    // An unknown or already restored handle changes nothing.
    if (found == _shown.end()) return;
    // Copied first, because erasing invalidates the iterator.
    const Shown shown = *found;
    _shown.erase(found);
    // Done before the pooled model is checked, so the unit gets its own look back even if that
    // model is gone.
    if (Platform::GameObject* own = shown.OwnModel.Get()) own->SetActive(true);
    MultiplayerModelInfo* model = shown.HexModel.Get();
    if (model == nullptr) return;
    model->GetGameObject()->SetActive(false);
    // Back to the pool it came from; once that pool has gone (its level released) the model is no
    // pool's any more and goes.
    Gameplay::Pool::CVPool<MultiplayerModelInfo>* pool = shown.Epoch == ScenePool::TablesEpoch() ? ModelPool(shown.ModelUniqueId) : nullptr;
    // The address is compared only within the same epoch: a model shown in epoch 3 and restored in
    // epoch 4 has a null pool here and is destroyed.
    if (pool != nullptr && pool == shown.PoolKey) {
        pool->FreeInstance(model);
    } else {
        Platform::Object::Destroy(model->GetGameObject());
    }
}

}  // namespace Corvane::Game
