/*
 * Fills the boss selection slots with models and empties them again. A refresh destroys the
 * standing objects and starts a coroutine that walks the slots in order, appending one entry to
 * BossModelInstances per unlocked slot, so an entry's index is also its slot and its player boss
 * index. Models arrive through a callback that looks the boss up again by slot before attaching
 * the model to its placeholder. Removing a boss replaces its entry rather than erasing it, which
 * keeps the later indices valid.
 */
#include "items/bosses/CharacterCreationHandler.h"

#include <memory>

#include "core/util/CVRandom.h"
#include "items/IItemsPlayerContext.h"
#include "items/bosses/BossInformation.h"
#include "items/bosses/BossModelSpawner.h"
#include "items/bosses/IMenuEffectPlayer.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "platform/animation/Animator.h"
#include "platform/math/Quaternion.h"

namespace Corvane::Units::Items {

using Platform::GameObject;

namespace {

// Gives null past the end, so a scene with fewer gates than holders, for instance, simply has no
// gate for the later slots.
GameObject* At(const std::vector<Platform::ObjectRef<GameObject>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

// An index that matches no entry, such as -1, switches the whole list off. Null entries are
// skipped but still count as positions.
void ActivateOnly(const std::vector<Platform::ObjectRef<GameObject>>& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (GameObject* object = list[i].Get()) object->SetActive(static_cast<int>(i) == index);
    }
}

}  // namespace

void CharacterCreationHandler::Awake() {
    _instance = this;
    BossModelInstances.reserve(MaxSlots);
    if (IMenuEffectPlayer* effects = IMenuEffectPlayer::Current) {
        if (GameObject* effect = DeleteBossGfx.Get()) effects->Initialise(*effect);
        if (GameObject* effect = DedidezuvuzUp.Get()) effects->Initialise(*effect);
    }
}

void CharacterCreationHandler::OnDestroy() {
    // Only the published handler withdraws itself; if another one has taken its place in Awake,
    // that one stays published.
    if (_instance.Get() == this) _instance = nullptr;
}

// The list must be empty before the coroutine starts, because the coroutine only appends and
// relies on the append order to match the slots.
void CharacterCreationHandler::RefreshCharSelectionBosses() {
    for (auto it = BossModelInstances.rbegin(); it != BossModelInstances.rend(); ++it) {
        if (GameObject* object = it->Get()) Platform::Object::Destroy(object);
    }
    BossModelInstances.clear();
    StartCoroutine(PopulateCharSelectionBosses());
}

// Context and bosses are fetched anew for each slot, since the wait at the end of an iteration can
// span frames in which the player's bosses change.
Platform::Task CharacterCreationHandler::PopulateCharSelectionBosses() {
    for (std::size_t i = 0; i < SelectionSlotHolders.size(); ++i) {
        IItemsPlayerContext* context = IItemsPlayerContext::Current;
        GameObject* gate = At(SelectionSlotGates, i);
        const int unlocked = context != nullptr ? context->UnlockedBossSlots() : 0;
        // Unlocked slots form a prefix: with 3 unlocked, slots 0 to 2 get an entry and later ones
        // only show their gate. Without a context the count is 0 and every slot is locked.
        if (static_cast<int>(i) >= unlocked) {
            if (gate != nullptr) gate->SetActive(true);
            continue;
        }
        if (gate != nullptr) gate->SetActive(false);

        // The boss list is read only at indexes inside it.
        const std::vector<BossInformation*> bosses = context != nullptr ? context->PlayerBosses() : std::vector<BossInformation*>{};
        BossInformation* boss = i < bosses.size() ? bosses[i] : nullptr;
        GameObject* holder = At(SelectionSlotHolders, i);
        GameObject* prefab = BossPrefabFake.Get();
        // An unlocked slot without a boss to show still gets an entry; skipping it would shift the
        // index of each later boss.
        if (boss == nullptr || boss->UnitType.Race == UnitRace::None || holder == nullptr || prefab == nullptr) {
            BossModelInstances.emplace_back(MakeEmptySlot(nullptr));
            continue;
        }

        GameObject* placeholder = Platform::Object::Instantiate(prefab, &holder->GetTransform());
        // The placeholder is authored dormant beside the slots; each copy stands in its slot.
        placeholder->SetActive(true);
        Platform::Transform& place = placeholder->GetTransform();
        place.SetLocalPosition(Platform::Vector3::zero);
        place.SetLocalRotation(Platform::Quaternion::identity);
        const float scale = boss->Scale();
        place.SetLocalScale(Platform::Vector3(scale, scale, scale));

        // Shared with the done callback, so the flag stays valid whichever of the coroutine and
        // the callback goes away first.
        auto finished = std::make_shared<bool>(false);
        const Platform::ObjectRef<CharacterCreationHandler> self(this);
        const Platform::ObjectRef<GameObject> slotPlaceholder(placeholder);
        const int slot = static_cast<int>(i);
        // Captures references and the slot number instead of raw pointers, because the handler or
        // the placeholder can be destroyed before the model arrives.
        auto ready = [self, slot, slotPlaceholder](GameObject* model) {
            if (CharacterCreationHandler* alive = self.Get()) alive->OnModelReady(slot, slotPlaceholder.Get(), model);
        };
        auto done = [finished] { *finished = true; };
        BossModelSpawner::SpawnBossModel(ready, *boss, boss->GetModelEquipsToDisplay(true), holder, 1.0f, Platform::Quaternion::identity,
                                         "Tooltip", -1, done);
        while (!*finished) co_yield nullptr;
        // Listed only once loading has finished; until then the slot's index lies outside the
        // range RemoveBoss accepts.
        BossModelInstances.emplace_back(placeholder);
    }
}

void CharacterCreationHandler::OnModelReady(int slot, GameObject* placeholder, GameObject* model) {
    if (model == nullptr) return;
    IItemsPlayerContext* context = IItemsPlayerContext::Current;
    // Without a context the list is empty and boss stays null, so getting past the check below
    // also proves that context can be dereferenced at the end.
    const std::vector<BossInformation*> bosses = context != nullptr ? context->PlayerBosses() : std::vector<BossInformation*>{};
    BossInformation* boss = slot < static_cast<int>(bosses.size()) ? bosses[static_cast<std::size_t>(slot)] : nullptr;
    if (placeholder == nullptr || boss == nullptr) {
        // The slot was emptied while its model loaded.
        Platform::Object::Destroy(model);
        return;
    }
    if (auto* animator = model->GetComponentInChildren<Platform::Animator>(true)) {
        // The random factor keeps the bosses from moving in step. At scale 1.5 the base speed is 1
        // - 0.2 * (2.25 - 1) = 0.75, which gives a final speed between 0.6 and 0.9.
        const float random = Gameplay::Wrappers::CVRandom::GlobalRandom().RangeF(0.8f, 1.2f);
        animator->SetSpeed(AnimationSpeedForScale(boss->Scale()) * random);
    }
    Platform::Transform& transform = model->GetTransform();
    transform.SetParent(&placeholder->GetTransform(), false);
    transform.SetLocalRotation(Platform::Quaternion::identity);
    // The placeholder already carries the boss's scale, so the model stays at one; setting the
    // scale here as well would apply it twice.
    transform.SetLocalScale(Platform::Vector3::one);
    context->ApplyRankedRewardsVisual(*boss, model->GetComponent<ModelEquipmentSwitcher>(), boss->UnitType, false);
}

void CharacterCreationHandler::RemoveBoss(int index) {
    if (index < 0 || index >= static_cast<int>(BossModelInstances.size())) return;
    const auto at = static_cast<std::size_t>(index);
    if (GameObject* placeholder = BossModelInstances[at].Get()) {
        // The effect takes its position and size from the placeholder, so this comes before the
        // destruction. A boss at scale 1.5 gets an effect at scale 3.
        if (GameObject* effect = DeleteBossGfx.Get()) {
            Platform::Transform& place = effect->GetTransform();
            place.SetPosition(placeholder->GetTransform().Position());
            place.SetLocalScale(placeholder->GetTransform().LocalScale() * 2.0f);
            if (IMenuEffectPlayer* effects = IMenuEffectPlayer::Current) effects->Play(*effect);
        }
        Platform::Object::Destroy(placeholder);
    }
    if (IItemsPlayerContext* context = IItemsPlayerContext::Current) context->ClearPlayerBoss(index);
    // Overwrites the entry in place, so the bosses after it keep their indices.
    BossModelInstances[at] = MakeEmptySlot(At(SelectionSlotHolders, at));
}

// A null holder leaves the new object without a parent; it then serves purely as a list entry.
GameObject* CharacterCreationHandler::MakeEmptySlot(GameObject* holder) {
    GameObject* empty = GameObject::Create(EmptySlotName);
    if (holder != nullptr) empty->GetTransform().SetParent(&holder->GetTransform(), false);
    return empty;
}

void CharacterCreationHandler::SwitchCamera(int cameraIndex) { ActivateOnly(CameraHolders, cameraIndex); }

void CharacterCreationHandler::ShowRaceClasses(int race) { ActivateOnly(ClassSlotHolders, race); }

}  // namespace Corvane::Units::Items
