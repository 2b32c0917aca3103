#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "items/equipment/InventoryItem.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "screens/lair/BossStatsHandler.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/map/entry/SkillItem.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::Units::Items {
class BossInformation;
}

namespace Corvane::GUI::Entry {

// The boss view the power-up and boss-for-hire popups share: the boss's stats, its equipment slots,
// its skills and its model, with the toggle between the equipment and the skins it wears.
//
// Lifetime: a model arrives a frame or more after it was asked for. Only the answer to the latest
// request is kept: a model asked for before another, or arriving after the view let go of its boss
// (emptied, or its popup gone), is destroyed on arrival rather than left beside the shown one. A
// copy (a popup cloned from its template) copies the template references and no model.
class PreLevelBossView {
public:
    static constexpr const char* ModelLayer = "InspectBoss";
    // The model draws this far below the popup panel's first render queue.
    static constexpr int RenderQueueBelowPanel = 30;
    static constexpr float ToggleSeconds = 0.3f;
    static constexpr float ToggleRise = 10.0f;

    // [0] the toggle face of the equipment mode, [1] that of the skin mode.
    std::array<Platform::ObjectRef<Platform::GameObject>, 2> SkinButtons;
    // The toggle icon's turn about the view axis, in degrees: [0] equipment mode, [1] skin mode.
    std::array<float, 2> SkinIconRotations{0.0f, 180.0f};
    Platform::ObjectRef<Platform::GameObject> SkinButtonContainer;
    Platform::ObjectRef<Platform::GameObject> SkinButton;
    // The button that toggles; optional.
    Platform::ObjectRef<UI::UIButtonEnhanced> SkinToggleButton;
    Platform::ObjectRef<Lair::BossStatsHandler> BossStatsHandler;
    Platform::ObjectRef<Platform::GameObject> BossCenter;
    Platform::ObjectRef<Platform::GameObject> BossPlaceholder;
    std::vector<Platform::ObjectRef<Lair::Items::EquipSlot>> EquipmentSlots;
    std::vector<Platform::ObjectRef<Panels::SkillItem>> SkillsSlots;
    bool IsSkin = true;

    PreLevelBossView() = default;
    PreLevelBossView(const PreLevelBossView& other);
    PreLevelBossView& operator=(const PreLevelBossView& other);
    ~PreLevelBossView();

    void RemapReferences(const Platform::CloneMap& map);
    // The first render queue of a popup's main panel (the toolkit's default without one).
    static int PanelRenderQueue(const UI::GenericConfirmationPopup& popup);

    // The model's stand turned to face the viewer.
    void FaceViewer();
    // The stats of `boss` (the player's current boss when null), each attribute index of
    // `multipliers` raised by its fraction.
    void ShowStats(const Units::Items::BossInformation* boss, const std::unordered_map<int, float>* multipliers);
    // Each item in the slot of its kind (a ring on the finger its worn place names), at slot place
    // 1000 + the slot's index; a slot left over is emptied with `experienceLevel`.
    void ShowEquipment(const std::vector<Units::Items::InventoryItem>& items, int experienceLevel);
    // The equipment slots in order, a missing one as null so the indices stay the places'.
    std::vector<Lair::Items::EquipSlot*> EquipSlotList() const;
    // The skills from `first` on, the non-empty ones filling the slots in order; the slots left over
    // are emptied.
    void ShowSkills(const std::vector<const Units::ActiveSkillInfo*>& skills, std::size_t first);
    // Replaces the model by one of `boss` wearing `items`; the model arrives later.
    void SpawnModel(const Units::Items::BossInformation& boss, const std::vector<Units::Items::InventoryItem>& items,
                    int panelRenderQueue);
    // No stats, empty slots and skills, no model.
    void ShowEmpty();
    void DestroyModel();
    Platform::GameObject* Model() const { return _spawns->Model.Get(); }
    // Whether the latest model asked for has not arrived yet.
    bool ModelPending() const { return _spawns->Waiting; }

    // Shows the toggle for a boss wearing skins, and sets the mode to match.
    void ShowSkinToggle(bool hasSkins);
    // Draws the toggle for the mode: at once, or with the shown face rising (skins) or sinking
    // (equipment) back to its rest and the icon turning.
    void UpdateSkinInterface(bool immediate);
    // Removes every equipment slot's and skill slot's tooltip.
    void HideTooltips();
    void KillTweens();

private:
    struct Spawns {
        int Generation = 0;
        bool Waiting = false;
        Platform::ObjectRef<Platform::GameObject> Model;
    };
    // Shared with the requests under way only through weak handles.
    std::shared_ptr<Spawns> _spawns = std::make_shared<Spawns>();
    Platform::Tweening::TweenHandle _iconTurn;
    std::array<Platform::Tweening::TweenHandle, 2> _faceMoves;
};

}  // namespace Corvane::GUI::Entry
