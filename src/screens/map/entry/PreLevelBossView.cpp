#include "screens/map/entry/PreLevelBossView.h"

#include <algorithm>

#include "items/bosses/BossInformation.h"
#include "items/bosses/BossModelSpawner.h"
#include "items/equipment/IItemSlot.h"
#include "player/helpers/BossUtil.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TransformTweens.h"

namespace Corvane::GUI::Entry {

using Lair::Items::EquipSlot;
using Platform::GameObject;
using Units::Items::InventoryItem;

PreLevelBossView::PreLevelBossView(const PreLevelBossView& other)
    : SkinButtons(other.SkinButtons),
      SkinIconRotations(other.SkinIconRotations),
      SkinButtonContainer(other.SkinButtonContainer),
      SkinButton(other.SkinButton),
      SkinToggleButton(other.SkinToggleButton),
      BossStatsHandler(other.BossStatsHandler),
      BossCenter(other.BossCenter),
      BossPlaceholder(other.BossPlaceholder),
      EquipmentSlots(other.EquipmentSlots),
      SkillsSlots(other.SkillsSlots),
      IsSkin(other.IsSkin) {}

PreLevelBossView& PreLevelBossView::operator=(const PreLevelBossView& other) {
    if (this == &other) return *this;
    DestroyModel();
    KillTweens();
    SkinButtons = other.SkinButtons;
    SkinIconRotations = other.SkinIconRotations;
    SkinButtonContainer = other.SkinButtonContainer;
    SkinButton = other.SkinButton;
    SkinToggleButton = other.SkinToggleButton;
    BossStatsHandler = other.BossStatsHandler;
    BossCenter = other.BossCenter;
    BossPlaceholder = other.BossPlaceholder;
    EquipmentSlots = other.EquipmentSlots;
    SkillsSlots = other.SkillsSlots;
    IsSkin = other.IsSkin;
    return *this;
}

PreLevelBossView::~PreLevelBossView() { KillTweens(); }

void PreLevelBossView::RemapReferences(const Platform::CloneMap& map) {
    for (auto& face : SkinButtons) face = map.Map(face);
    SkinButtonContainer = map.Map(SkinButtonContainer);
    SkinButton = map.Map(SkinButton);
    SkinToggleButton = map.Map(SkinToggleButton);
    BossStatsHandler = map.Map(BossStatsHandler);
    BossCenter = map.Map(BossCenter);
    BossPlaceholder = map.Map(BossPlaceholder);
    for (auto& slot : EquipmentSlots) slot = map.Map(slot);
    for (auto& slot : SkillsSlots) slot = map.Map(slot);
}

int PreLevelBossView::PanelRenderQueue(const UI::GenericConfirmationPopup& popup) {
    const Platform::UI::Panel* panel = popup.PopupPanel.Get();
    // The toolkit's first render queue of a panel.
    constexpr int DefaultRenderQueue = 3000;
    return panel != nullptr ? panel->StartingRenderQueue : DefaultRenderQueue;
}

void PreLevelBossView::FaceViewer() {
    if (GameObject* center = BossCenter.Get()) center->GetTransform().SetLocalRotation(Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

void PreLevelBossView::ShowStats(const Units::Items::BossInformation* boss, const std::unordered_map<int, float>* multipliers) {
    if (Lair::BossStatsHandler* stats = BossStatsHandler.Get()) stats->UpdateLabels(boss, multipliers);
}

void PreLevelBossView::ShowEquipment(const std::vector<InventoryItem>& items, int experienceLevel) {
    Players::BossUtil::SetEquipmentSlotsWithExperienceLevel(EquipSlotList(), items, experienceLevel);
}

std::vector<EquipSlot*> PreLevelBossView::EquipSlotList() const {
    std::vector<EquipSlot*> slots;
    slots.reserve(EquipmentSlots.size());
    for (const auto& ref : EquipmentSlots) slots.push_back(ref.Get());
    return slots;
}

void PreLevelBossView::ShowSkills(const std::vector<const Units::ActiveSkillInfo*>& skills, std::size_t first) {
    std::size_t slot = 0;
    for (std::size_t i = first; i < skills.size() && slot < SkillsSlots.size(); ++i) {
        if (skills[i] == nullptr) continue;
        if (Panels::SkillItem* item = SkillsSlots[slot].Get()) item->Setup(skills[i]);
        ++slot;
    }
    for (; slot < SkillsSlots.size(); ++slot) {
        if (Panels::SkillItem* item = SkillsSlots[slot].Get()) item->Setup(nullptr);
    }
}

void PreLevelBossView::SpawnModel(const Units::Items::BossInformation& boss, const std::vector<InventoryItem>& items,
                                  int panelRenderQueue) {
    DestroyModel();
    GameObject* placeholder = BossPlaceholder.Get();
    if (placeholder == nullptr) return;
    const int generation = _spawns->Generation;
    _spawns->Waiting = true;
    const std::weak_ptr<Spawns> spawns = _spawns;
    auto ready = [spawns, generation](GameObject* model) {
        const std::shared_ptr<Spawns> view = spawns.lock();
        if (view == nullptr || view->Generation != generation) {
            // Asked for by a view that has since moved on: nothing would ever take it away.
            if (model != nullptr) Platform::Object::Destroy(model);
            return;
        }
        view->Model = model;
    };
    auto finished = [spawns, generation] {
        const std::shared_ptr<Spawns> view = spawns.lock();
        if (view != nullptr && view->Generation == generation) view->Waiting = false;
    };
    Units::Items::BossModelSpawner::SpawnBossModel(std::move(ready), boss, items, placeholder, 1.0f,
                                                   Platform::Quaternion::identity, ModelLayer,
                                                   panelRenderQueue - RenderQueueBelowPanel, std::move(finished));
}

void PreLevelBossView::DestroyModel() {
    // Whatever is still on its way belongs to the model replaced here.
    ++_spawns->Generation;
    _spawns->Waiting = false;
    if (GameObject* model = _spawns->Model.Get()) Platform::Object::Destroy(model);
    _spawns->Model.Reset();
}

void PreLevelBossView::ShowEmpty() {
    if (Lair::BossStatsHandler* stats = BossStatsHandler.Get()) stats->ResetLabels();
    Players::BossUtil::SetEquipmentSlots(EquipSlotList(), {});
    ShowSkills({}, 0);
    DestroyModel();
}

void PreLevelBossView::ShowSkinToggle(bool hasSkins) {
    if (GameObject* container = SkinButtonContainer.Get()) container->SetActive(hasSkins);
}

void PreLevelBossView::UpdateSkinInterface(bool immediate) {
    const std::size_t shown = IsSkin ? 1 : 0;
    for (std::size_t i = 0; i < SkinButtons.size(); ++i) {
        if (GameObject* face = SkinButtons[i].Get()) face->SetActive(i == shown);
    }
    // The icon stops where it stands; the faces land where they were going.
    _iconTurn.Kill();
    for (auto& move : _faceMoves) move.Complete();
    GameObject* icon = SkinButton.Get();
    const float turn = SkinIconRotations[shown];
    if (immediate) {
        if (icon != nullptr) {
            Platform::Vector3 angles = icon->GetTransform().LocalEulerAngles();
            angles.z = turn;
            icon->GetTransform().SetLocalEulerAngles(angles);
        }
        return;
    }
    if (GameObject* face = SkinButtons[shown].Get()) {
        Platform::Transform& transform = face->GetTransform();
        Platform::Vector3 position = transform.LocalPosition();
        const float rest = position.y;
        position.y = rest + (IsSkin ? ToggleRise : -ToggleRise);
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

void PreLevelBossView::HideTooltips() {
    for (const auto& ref : EquipmentSlots) {
        if (EquipSlot* slot = ref.Get()) slot->HideTooltip();
    }
    for (const auto& ref : SkillsSlots) {
        if (Panels::SkillItem* slot = ref.Get()) slot->HideTooltip();
    }
}

void PreLevelBossView::KillTweens() {
    _iconTurn.Kill();
    for (auto& move : _faceMoves) move.Kill();
}

}  // namespace Corvane::GUI::Entry
