#pragma once

#include <vector>

#include "items/UnitRace.h"
#include "items/UnitType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"

namespace Corvane::Units::Items {

// The scene component of the boss selection and creation scene: the player's bosses stand as models
// in their slots, locked slots show their gates, and the lair panels switch the menu cameras and the
// class pedestals of a race. One per scene, published in Instance() while it exists.
//
// Slots fill one after another, each waiting for its model; a refresh destroys what stands and fills
// again. The bosses are read from the player at each step (never kept across frames).
class CharacterCreationHandler : public Platform::Component {
public:
    static constexpr int MaxSlots = 6;
    static constexpr const char* EmptySlotName = "EmptySlot";

    int SelectedSlot = 0;
    UnitType SelectedType;
    UnitRace SelectedRace = UnitRace::None;
    // The placeholder put in an occupied slot; the model is parented under it.
    Platform::ObjectRef<Platform::GameObject> BossPrefabFake;
    // Index 0 boss selection, 1 race selection, 2 class selection.
    std::vector<Platform::ObjectRef<Platform::GameObject>> CameraHolders;
    std::vector<Platform::ObjectRef<Platform::GameObject>> SelectionSlotHolders;
    std::vector<Platform::ObjectRef<Platform::GameObject>> SelectionSlotGates;
    std::vector<Platform::ObjectRef<Platform::GameObject>> RaceSlotHolders;
    // One group of class pedestals per race slot (0 Dragon, 1 Skeleton, 2 Squid).
    std::vector<Platform::ObjectRef<Platform::GameObject>> ClassSlotHolders;
    Platform::ObjectRef<Platform::GameObject> DeleteBossGfx;
    Platform::ObjectRef<Platform::GameObject> DedidezuvuzUp;
    // Per unlocked slot, in slot order: the placeholder holding the model, or an empty "EmptySlot".
    std::vector<Platform::ObjectRef<Platform::GameObject>> BossModelInstances;

    static CharacterCreationHandler* Instance() { return _instance.Get(); }

    void RefreshCharSelectionBosses();
    void RemoveBoss(int index);
    void SwitchCamera(int cameraIndex);
    void ShowRaceClasses(int race);
    Platform::Task PopulateCharSelectionBosses();

    // The animation speed of a boss of this scale before its random factor: larger bosses move slower.
    static float AnimationSpeedForScale(float scale) { return 1.0f - 0.2f * (scale * scale - 1.0f); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnModelReady(int slot, Platform::GameObject* placeholder, Platform::GameObject* model);
    Platform::GameObject* MakeEmptySlot(Platform::GameObject* holder);

    static inline Platform::ObjectRef<CharacterCreationHandler> _instance;
};

}  // namespace Corvane::Units::Items
