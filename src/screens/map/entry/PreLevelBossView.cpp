/*
 * Draws a boss into fields owned by a popup: stats, equipment, skills, a model and the
 * equipment/skin toggle. Parts holds references, so writing through it changes the owner's own
 * fields, while the view itself keeps only the tween handles and a shared Spawns record. Models
 * arrive later through callbacks, and each request carries the Generation it was made under; a
 * callback whose number no longer matches has its model destroyed. SpawnModel, DestroyModel and
 * assignment all advance that number, which is how they disown earlier requests.
 */
#include "screens/map/entry/PreLevelBossView.h"

#include <algorithm>

#include "items/bosses/BossInformation.h"
#include "items/bosses/BossModelSpawner.h"
#include "items/equipment/IItemSlot.h"
#include "player/helpers/BossUtil.h"
#include "platform/assets/TemplateComponentType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TransformTweens.h"

namespace Corvane::GUI::Entry {

using Lair::Items::EquipSlot;
using Platform::GameObject;
using Units::Items::InventoryItem;

// A copy's requests, tweens and model are the original's own: it starts with none.
PreLevelBossView::PreLevelBossView(const PreLevelBossView&) {}

// Nothing is read from `other`. The view keeps its own Spawns record and only advances it, so a
// model requested under generation 4 finds 5 on arrival and is destroyed. Self-assignment returns
// first, because it would otherwise disown the view's own pending model.
PreLevelBossView& PreLevelBossView::operator=(const PreLevelBossView& other) {
    if (this == &other) return *this;
    KillTweens();
    ++_spawns->Generation;
    _spawns->Waiting = false;
    return *this;
}

// The Spawns record goes with the view, so requests still under way fail to lock their weak
// handles and destroy their models on arrival.
PreLevelBossView::~PreLevelBossView() { KillTweens(); }

// Can be const although it rewrites the fields, since the members are references. BossInstance is
// cleared rather than mapped, so a later DestroyModel on the copy can't destroy the original's
// model.
void PreLevelBossView::Parts::RemapReferences(const Platform::CloneMap& map) const {
    for (auto& face : SkinButtons) face = map.Map(face);
    SkinButtonContainer = map.Map(SkinButtonContainer);
    SkinButton = map.Map(SkinButton);
    BossStatsHandler = map.Map(BossStatsHandler);
    BossCenter = map.Map(BossCenter);
    BossPlaceholder = map.Map(BossPlaceholder);
    for (auto& slot : EquipmentSlots) slot = map.Map(slot);
    for (auto& slot : SkillsSlots) slot = map.Map(slot);
    BossInstance.Reset();
}

void PreLevelBossView::ReadSkinIconRotations(std::array<float, 2>& rotations, const nlohmann::json& angles) {
    if (!angles.is_array() || angles.size() != rotations.size()) {
        throw Platform::TemplateFieldError("expects the two toggle angles, equipment then skins");
    }
    // Every angle is checked before any is written, so a bad second entry leaves `rotations` as it
    // was instead of half updated.
    for (std::size_t i = 0; i < angles.size(); ++i) {
        if (!angles[i].is_number()) throw Platform::TemplateFieldError("expects the toggle angles as numbers");
    }
    for (std::size_t i = 0; i < angles.size(); ++i) rotations[i] = angles[i].get<float>();
}

int PreLevelBossView::PanelRenderQueue(const UI::GenericConfirmationPopup& popup) {
    const Platform::UI::Panel* panel = popup.PopupPanel.Get();
    // The toolkit's first render queue of a panel.
    constexpr int DefaultRenderQueue = 3000;
    return panel != nullptr ? panel->StartingRenderQueue : DefaultRenderQueue;
}

void PreLevelBossView::FaceViewer(const Parts& parts) {
    if (GameObject* center = parts.BossCenter.Get()) center->GetTransform().SetLocalRotation(Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

void PreLevelBossView::ShowStats(const Parts& parts, const Units::Items::BossInformation* boss,
                                 const std::unordered_map<int, float>* multipliers) {
    if (Lair::BossStatsHandler* stats = parts.BossStatsHandler.Get()) stats->UpdateLabels(boss, multipliers);
}

void PreLevelBossView::ShowEquipment(const Parts& parts, const std::vector<InventoryItem>& items, int experienceLevel) {
    Players::BossUtil::SetEquipmentSlotsWithExperienceLevel(EquipSlotList(parts), items, experienceLevel);
}

// Entries may be null; whoever takes the list must allow for that.
std::vector<EquipSlot*> PreLevelBossView::EquipSlotList(const Parts& parts) {
    std::vector<EquipSlot*> slots;
    slots.reserve(parts.EquipmentSlots.size());
    for (const auto& ref : parts.EquipmentSlots) slots.push_back(ref.Get());
    return slots;
}

// Empty skills take up no slot: with `first` 0, three slots and the skills A, null, B, the slots
// show A, B and nothing. Skills beyond the last slot are not shown.
void PreLevelBossView::ShowSkills(const Parts& parts, const std::vector<const Units::ActiveSkillInfo*>& skills, std::size_t first) {
    std::size_t slot = 0;
    for (std::size_t i = first; i < skills.size() && slot < parts.SkillsSlots.size(); ++i) {
        if (skills[i] == nullptr) continue;
        if (Panels::SkillItem* item = parts.SkillsSlots[slot].Get()) item->Setup(skills[i]);
        // Advances even when the slot's reference is missing, so that skill is dropped rather than
        // moved on to the next slot.
        ++slot;
    }
    for (; slot < parts.SkillsSlots.size(); ++slot) {
        if (Panels::SkillItem* item = parts.SkillsSlots[slot].Get()) item->Setup(nullptr);
    }
}

// The old model goes at once, before the new one arrives, so the stand is empty in between.
// Without a placeholder it stays empty and nothing is left pending.
void PreLevelBossView::SpawnModel(const Parts& parts, const Units::Items::BossInformation& boss, const std::vector<InventoryItem>& items,
                                  int panelRenderQueue, std::function<bool(GameObject* model)> arrived) {
    DestroyModel(parts);
    GameObject* placeholder = parts.BossPlaceholder.Get();
    if (placeholder == nullptr) return;
    // Read after DestroyModel has advanced it: from 6 the request gets 7. Read before, it would be
    // outdated from the start and its own model would be destroyed. A second request makes it 8,
    // which disowns the first.
    const int generation = _spawns->Generation;
    _spawns->Waiting = true;
    const std::weak_ptr<Spawns> spawns = _spawns;
    // `arrived` runs only for a wanted model, so the owner behind it is not called by an outdated
    // request. A false answer, or no `arrived` at all, also destroys the model.
    auto ready = [spawns, generation, arrived = std::move(arrived)](GameObject* model) {
        const std::shared_ptr<Spawns> view = spawns.lock();
        // Asked for by a view that has since moved on, or whose owner is gone: nothing would ever
        // take it away.
        const bool wanted = view != nullptr && view->Generation == generation;
        if (model != nullptr && (!wanted || !arrived || !arrived(model))) Platform::Object::Destroy(model);
    };
    // Only the latest request may clear Waiting; an older one finishing late would otherwise
    // report the view as idle while the newer model is still on its way.
    auto finished = [spawns, generation] {
        const std::shared_ptr<Spawns> view = spawns.lock();
        if (view != nullptr && view->Generation == generation) view->Waiting = false;
    };
    // With the default panel queue of 3000 the model draws at 2970.
    Units::Items::BossModelSpawner::SpawnBossModel(std::move(ready), boss, items, placeholder, 1.0f,
                                                   Platform::Quaternion::identity, ModelLayer,
                                                   panelRenderQueue - RenderQueueBelowPanel, std::move(finished));
}

void PreLevelBossView::DestroyModel(const Parts& parts) {
    // Whatever is still on its way belongs to the model replaced here.
    ++_spawns->Generation;
    // Cleared here because the disowned request no longer matches the generation and so can't
    // clear it itself.
    _spawns->Waiting = false;
    if (GameObject* model = parts.BossInstance.Get()) Platform::Object::Destroy(model);
    parts.BossInstance.Reset();
}

// An empty skill list makes ShowSkills empty every slot, and DestroyModel also disowns a model
// still on its way, so none appears in the emptied view later.
void PreLevelBossView::ShowEmpty(const Parts& parts) {
    if (Lair::BossStatsHandler* stats = parts.BossStatsHandler.Get()) stats->ResetLabels();
    Players::BossUtil::SetEquipmentSlots(EquipSlotList(parts), {});
    ShowSkills(parts, {}, 0);
    DestroyModel(parts);
}

void PreLevelBossView::ShowSkinToggle(const Parts& parts, bool hasSkins) {
    if (GameObject* container = parts.SkinButtonContainer.Get()) container->SetActive(hasSkins);
}

// The faces are switched in both modes of drawing; `immediate` decides only whether the shown face
// and the icon move. Earlier moves are ended first in either case, so no old tween overrides the
// new state.
void PreLevelBossView::UpdateSkinInterface(const Parts& parts, bool immediate) {
    const std::size_t shown = parts.IsSkin ? 1 : 0;
    for (std::size_t i = 0; i < parts.SkinButtons.size(); ++i) {
        if (GameObject* face = parts.SkinButtons[i].Get()) face->SetActive(i == shown);
    }
    // The icon stops where it stands; the faces land where they were going.
    _iconTurn.Kill();
    for (auto& move : _faceMoves) move.Complete();
    GameObject* icon = parts.SkinButton.Get();
    const float turn = parts.SkinIconRotations[shown];
    if (immediate) {
        if (icon != nullptr) {
            // Only the z angle is replaced; the icon keeps its other two.
            Platform::Vector3 angles = icon->GetTransform().LocalEulerAngles();
            angles.z = turn;
            icon->GetTransform().SetLocalEulerAngles(angles);
        }
        return;
    }
    if (GameObject* face = parts.SkinButtons[shown].Get()) {
        Platform::Transform& transform = face->GetTransform();
        Platform::Vector3 position = transform.LocalPosition();
        // The current height is the true rest only because the earlier moves were completed above.
        // Stopped halfway, each quick toggle would take a displaced height as its rest and the
        // face would drift.
        const float rest = position.y;
        // With a rest of 40 the face starts at 50 in skin mode or 30 in equipment mode, and ends
        // at 40 either way.
        position.y = rest + (parts.IsSkin ? ToggleRise : -ToggleRise);
        transform.SetLocalPosition(position);
        _faceMoves[shown] = Platform::Tweening::TransformTweens::LocalMoveY(&transform, rest, ToggleSeconds);
    }
    if (icon != nullptr) {
        Platform::Vector3 angles = icon->GetTransform().LocalEulerAngles();
        angles.z = turn;
        _iconTurn = Platform::Tweening::TransformTweens::LocalRotate(&icon->GetTransform(), angles, ToggleSeconds,
                                                                     Platform::Tweening::RotateMode::Fast);
    }
}

void PreLevelBossView::HideTooltips(const Parts& parts) {
    for (const auto& ref : parts.EquipmentSlots) {
        if (EquipSlot* slot = ref.Get()) slot->HideTooltip();
    }
    for (const auto& ref : parts.SkillsSlots) {
        if (Panels::SkillItem* slot = ref.Get()) slot->HideTooltip();
    }
}

// Kills the face moves rather than completing them, unlike UpdateSkinInterface, since no further
// toggle is about to read their resting height.
void PreLevelBossView::KillTweens() {
    _iconTurn.Kill();
    for (auto& move : _faceMoves) move.Kill();
}

}  // namespace Corvane::GUI::Entry
