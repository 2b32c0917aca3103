#pragma once

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "items/equipment/InventoryItem.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "screens/lair/BossStatsHandler.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/map/entry/SkillItem.h"
#include "ui/GenericConfirmationPopup.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::Units::Items {
class BossInformation;
}

namespace Corvane::GUI::Entry {

// The boss view the power-up and boss-for-hire popups share: the boss's stats, its equipment slots,
// its skills and its model, with the toggle between the equipment and the skins it wears. The parts
// it draws are the owner's own fields, handed over with each call; the view keeps only what its
// work leaves running: the model asked for last and the toggle's moves.
//
// Lifetime: a model arrives a frame or more after it was asked for. Only the answer to the latest
// request is kept: a model asked for before another, or arriving after the view let go of its boss
// (emptied, or its owner gone), is destroyed on arrival rather than left beside the shown one. A
// copy (an owner cloned from its template) starts with nothing under way.
class PreLevelBossView {
public:
    static constexpr const char* ModelLayer = "InspectBoss";
    // The model draws this far below the popup panel's first render queue.
    static constexpr int RenderQueueBelowPanel = 30;
    static constexpr float ToggleSeconds = 0.3f;
    static constexpr float ToggleRise = 10.0f;

    // The owner's fields the view draws, by the names of the popups' templates.
    struct Parts {
        // [0] the toggle face of the equipment mode, [1] that of the skin mode.
        std::array<Platform::ObjectRef<Platform::GameObject>, 2>& SkinButtons;
        // The toggle icon's turn about the view axis, in degrees: [0] equipment mode, [1] skin mode.
        std::array<float, 2>& SkinIconRotations;
        Platform::ObjectRef<Platform::GameObject>& SkinButtonContainer;
        Platform::ObjectRef<Platform::GameObject>& SkinButton;
        Platform::ObjectRef<Lair::BossStatsHandler>& BossStatsHandler;
        Platform::ObjectRef<Platform::GameObject>& BossCenter;
        Platform::ObjectRef<Platform::GameObject>& BossPlaceholder;
        std::vector<Platform::ObjectRef<Lair::Items::EquipSlot>>& EquipmentSlots;
        std::vector<Platform::ObjectRef<Panels::SkillItem>>& SkillsSlots;
        // The model shown, or none.
        Platform::ObjectRef<Platform::GameObject>& BossInstance;
        bool& IsSkin;

        // A copy's template references to its own parts, and no model.
        void RemapReferences(const Platform::CloneMap& map) const;
    };

    PreLevelBossView() = default;
    PreLevelBossView(const PreLevelBossView& other);
    PreLevelBossView& operator=(const PreLevelBossView& other);
    ~PreLevelBossView();

    // A template's two toggle angles, equipment then skins, into `rotations`; anything else is the
    // template's field error.
    static void ReadSkinIconRotations(std::array<float, 2>& rotations, const nlohmann::json& angles);
    // The first render queue of a popup's main panel (the toolkit's default without one).
    static int PanelRenderQueue(const UI::GenericConfirmationPopup& popup);

    // The model's stand turned to face the viewer.
    static void FaceViewer(const Parts& parts);
    // The stats of `boss` (the player's current boss when null), each attribute index of
    // `multipliers` raised by its fraction.
    static void ShowStats(const Parts& parts, const Units::Items::BossInformation* boss,
                          const std::unordered_map<int, float>* multipliers);
    // Each item in the slot of its kind (a ring on the finger its worn place names), at slot place
    // 1000 + the slot's index; a slot left over is emptied with `experienceLevel`.
    static void ShowEquipment(const Parts& parts, const std::vector<Units::Items::InventoryItem>& items, int experienceLevel);
    // The equipment slots in order, a missing one as null so the indices stay the places'.
    static std::vector<Lair::Items::EquipSlot*> EquipSlotList(const Parts& parts);
    // The skills from `first` on, the non-empty ones filling the slots in order; the slots left over
    // are emptied.
    static void ShowSkills(const Parts& parts, const std::vector<const Units::ActiveSkillInfo*>& skills, std::size_t first);
    // Replaces the model by one of `boss` wearing `items`; the model arrives later and becomes the
    // parts' BossInstance through `arrived`, which answers whether its owner took it.
    void SpawnModel(const Parts& parts, const Units::Items::BossInformation& boss, const std::vector<Units::Items::InventoryItem>& items,
                    int panelRenderQueue, std::function<bool(Platform::GameObject* model)> arrived);
    // No stats, empty slots and skills, no model.
    void ShowEmpty(const Parts& parts);
    void DestroyModel(const Parts& parts);
    // Whether the latest model asked for has not arrived yet.
    bool ModelPending() const { return _spawns->Waiting; }

    // Shows the toggle for a boss wearing skins.
    static void ShowSkinToggle(const Parts& parts, bool hasSkins);
    // Draws the toggle for the mode: at once, or with the shown face rising (skins) or sinking
    // (equipment) back to its rest and the icon turning.
    void UpdateSkinInterface(const Parts& parts, bool immediate);
    // Removes every equipment slot's and skill slot's tooltip.
    static void HideTooltips(const Parts& parts);
    void KillTweens();

private:
    struct Spawns {
        int Generation = 0;
        bool Waiting = false;
    };
    // Shared with the requests under way only through weak handles.
    std::shared_ptr<Spawns> _spawns = std::make_shared<Spawns>();
    Platform::Tweening::TweenHandle _iconTurn;
    std::array<Platform::Tweening::TweenHandle, 2> _faceMoves;
};

}  // namespace Corvane::GUI::Entry
