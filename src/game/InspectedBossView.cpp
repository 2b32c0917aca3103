#include "game/InspectedBossView.h"

#include <utility>

#include "items/bosses/BossInformation.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"
#include "platform/engine/GameObject.h"
#include "player/helpers/RankedUtil.h"
#include "screens/lair/BossStatsHandler.h"
#include "screens/lair/items/EquipSlot.h"

namespace Corvane::Game {

namespace {

using Platform::Transform;

template <class C>
Platform::ObjectRef<C> On(Transform& target) {
    return Platform::ObjectRef<C>(target.GetGameObject()->GetComponent<C>());
}

}  // namespace

void InspectedBossView::Register() {
    using V = InspectedBossView;
    Platform::ComponentTypeRegistry::Register<V>("InspectedBossView")
        .Link("BossContainer", [](V& v, Transform& t) { v.Window.Container = t.GetGameObject(); })
        .Link("BossContainerBlack", [](V& v, Transform& t) { v.Window.Black = On<Platform::UI::Widget>(t); })
        .LinkList("SkinButtons",
                  [](V& v, const std::vector<Transform*>& faces) {
                      for (std::size_t i = 0; i < faces.size() && i < v.View.SkinButtons.size(); ++i) v.View.SkinButtons[i] = faces[i]->GetGameObject();
                  })
        .Custom("SkinIconRotations",
                [](V& v, const nlohmann::json& angles) {
                    if (!angles.is_array() || angles.size() != v.View.SkinIconRotations.size()) {
                        throw Platform::TemplateFieldError("expects the two toggle angles, gear then skins");
                    }
                    for (std::size_t i = 0; i < angles.size(); ++i) {
                        if (!angles[i].is_number()) throw Platform::TemplateFieldError("expects the toggle angles as numbers");
                        v.View.SkinIconRotations[i] = angles[i].get<float>();
                    }
                })
        .Link("SkinButtonContainer", [](V& v, Transform& t) { v.View.SkinButtonContainer = t.GetGameObject(); })
        .Link("SkinButton", [](V& v, Transform& t) { v.View.SkinButton = t.GetGameObject(); })
        .Link("BossStatsHandler", [](V& v, Transform& t) { v.View.BossStatsHandler = On<Lair::BossStatsHandler>(t); })
        .Link("BossPlaceholder", [](V& v, Transform& t) { v.View.BossPlaceholder = t.GetGameObject(); })
        .LinkList("EquipmentSlots", [](V& v, const std::vector<Transform*>& slots) {
            v.View.EquipmentSlots.clear();
            for (Transform* slot : slots) v.View.EquipmentSlots.push_back(On<Lair::Items::EquipSlot>(*slot));
        });
}

void InspectedBossView::ShowStats(const Units::Items::BossInformation& boss) { View.ShowStats(&boss, nullptr); }

void InspectedBossView::ShowStatsView(bool shown) {
    if (Lair::BossStatsHandler* stats = View.BossStatsHandler.Get()) stats->GetGameObject()->SetActive(shown);
}

void InspectedBossView::ShowEquipment(const std::vector<Units::Items::InventoryItem>& items, int experienceLevel) {
    View.ShowEquipment(items, experienceLevel);
}

void InspectedBossView::EmptyEquipment() {
    for (std::size_t i = 0; i < View.EquipmentSlots.size(); ++i) {
        if (Lair::Items::EquipSlot* slot = View.EquipmentSlots[i].Get()) {
            slot->Set(Units::Items::IItemSlot::FirstWornPosition + static_cast<int>(i), nullptr, false, -1);
        }
    }
}

void InspectedBossView::SpawnModel(std::shared_ptr<Units::Items::BossInformation> boss, const std::vector<Units::Items::InventoryItem>& items,
                                   const UI::GenericConfirmationPopup& popup) {
    _modelBoss = std::move(boss);
    _dressed.Reset();
    if (_modelBoss == nullptr) {
        View.DestroyModel();
        return;
    }
    View.SpawnModel(*_modelBoss, items, GUI::Entry::PreLevelBossView::PanelRenderQueue(popup));
}

void InspectedBossView::DestroyModel() {
    _modelBoss.reset();
    _dressed.Reset();
    View.DestroyModel();
}

// The model arrives on a later frame: it is dressed with the ranked flags once, the frame it is seen.
void InspectedBossView::LateUpdate() {
    Platform::GameObject* model = View.Model();
    if (model == nullptr || model == _dressed.Get() || _modelBoss == nullptr) return;
    _dressed = model;
    Players::RankedUtil::ApplyRankedRewardsVisual(*_modelBoss, model->GetComponent<Units::Items::ModelEquipmentSwitcher>(),
                                                  _modelBoss->UnitType, true);
}

void InspectedBossView::UpdateSkinInterface(bool isSkin, bool immediate) {
    View.IsSkin = isSkin;
    View.UpdateSkinInterface(immediate);
}

void InspectedBossView::ListenToTooltips(std::function<const Units::Items::BossInformation*()> shown, std::function<bool()> isSkin) {
    StopListeningToTooltips();
    _shown = std::move(shown);
    _isSkin = std::move(isSkin);
    for (const auto& ref : View.EquipmentSlots) {
        if (Lair::Items::EquipSlot* slot = ref.Get()) {
            slot->OnShowTooltip.Register({this, &InspectedBossView::ItemShowTooltip});
            _tooltipSlots.emplace_back(slot);
        }
    }
}

void InspectedBossView::StopListeningToTooltips() {
    for (const auto& ref : _tooltipSlots) {
        if (Lair::Items::ItemSlot* slot = ref.Get()) slot->OnShowTooltip.Unregister({this, &InspectedBossView::ItemShowTooltip});
    }
    _tooltipSlots.clear();
    _shown = nullptr;
    _isSkin = nullptr;
}

void InspectedBossView::ItemShowTooltip(Lair::Items::ItemSlot* slot) {
    const Units::Items::BossInformation* boss = _shown ? _shown() : nullptr;
    if (boss == nullptr || slot == nullptr) return;
    Units::Items::EquipmentUtil::ShowTooltip(*boss, *slot, _isSkin && _isSkin());
}

bool InspectedBossView::WindowShown() const {
    const Platform::GameObject* container = Window.Container.Get();
    return container != nullptr && container->ActiveSelf() && !Window.Closing();
}

void InspectedBossView::OnDestroy() {
    Window.StopListening();
    StopListeningToTooltips();
    View.KillTweens();
    View.DestroyModel();
}

void InspectedBossView::RemapReferences(const Platform::CloneMap& map) {
    View.RemapReferences(map);
    Window.Container = map.Map(Window.Container);
    Window.Black = map.Map(Window.Black);
    _modelBoss.reset();
    _dressed.Reset();
    _tooltipSlots.clear();
    _shown = nullptr;
    _isSkin = nullptr;
}

}  // namespace Corvane::Game
