/*
 * Shows an inspected boss by handing its template parts to the shared pre-level view as one
 * bundle, and keeps what that view is not told: the boss a model was asked for, the model already
 * dressed and the cells listened to. Register lets the template fill the references. SpawnModel
 * starts a request whose callback stores the model, and LateUpdate dresses it once it is there.
 * Tooltips ask the callbacks given to ListenToTooltips for the boss at the moment a cell reports,
 * so no boss is stored for them.
 */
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

// A linked object without the component gives an empty reference, which is why the methods below
// test Get() before they use a part.
template <class C>
Platform::ObjectRef<C> On(Transform& target) {
    return Platform::ObjectRef<C>(target.GetGameObject()->GetComponent<C>());
}

}  // namespace

void InspectedBossView::Register() {
    using V = InspectedBossView;
    Platform::ComponentTypeRegistry::Register<V>("InspectedBossView")
        .Link("BossContainer", [](V& v, Transform& t) { v.BossContainer = t.GetGameObject(); })
        .Link("BossContainerBlack", [](V& v, Transform& t) { v.BossContainerBlack = t.GetGameObject(); })
        .LinkList("SkinButtons",
                  [](V& v, const std::vector<Transform*>& faces) {
                      // Bounded by both sizes: a third link is ignored, and with a single link the
                      // second button keeps its empty reference.
                      for (std::size_t i = 0; i < faces.size() && i < v.SkinButtons.size(); ++i) v.SkinButtons[i] = faces[i]->GetGameObject();
                  })
        .Custom("SkinIconRotations",
                [](V& v, const nlohmann::json& angles) {
                    GUI::Entry::PreLevelBossView::ReadSkinIconRotations(v.SkinIconRotations, angles);
                })
        .Link("SkinButtonContainer", [](V& v, Transform& t) { v.SkinButtonContainer = t.GetGameObject(); })
        .Link("SkinButton", [](V& v, Transform& t) { v.SkinButton = t.GetGameObject(); })
        .Link("BossStatsHandler", [](V& v, Transform& t) { v.BossStatsHandler = On<Lair::BossStatsHandler>(t); })
        .Link("BossPlaceholder", [](V& v, Transform& t) { v.BossPlaceholder = t.GetGameObject(); })
        .LinkList("EquipmentSlots", [](V& v, const std::vector<Transform*>& slots) {
            // Cleared first so that linking again replaces the cells. Their order counts, because
            // EmptyEquipment turns the index into a worn position.
            v.EquipmentSlots.clear();
            for (Transform* slot : slots) v.EquipmentSlots.push_back(On<Lair::Items::EquipSlot>(*slot));
        });
}

GUI::Entry::PreLevelBossView::Parts InspectedBossView::ViewParts() {
    // The braces fill Parts by position, so this order has to match the order in which Parts takes
    // them.
    return {SkinButtons, SkinIconRotations, SkinButtonContainer, SkinButton, BossStatsHandler, _bossCenter,
            BossPlaceholder, EquipmentSlots, _skillsSlots, _bossInstance, _skinMode};
}

void InspectedBossView::ShowStats(const Units::Items::BossInformation& boss) { GUI::Entry::PreLevelBossView::ShowStats(ViewParts(), &boss, nullptr); }

void InspectedBossView::ShowStatsView(bool shown) {
    if (Lair::BossStatsHandler* stats = BossStatsHandler.Get()) stats->GetGameObject()->SetActive(shown);
}

void InspectedBossView::ShowEquipment(const std::vector<Units::Items::InventoryItem>& items, int experienceLevel) {
    GUI::Entry::PreLevelBossView::ShowEquipment(ViewParts(), items, experienceLevel);
}

void InspectedBossView::EmptyEquipment() {
    for (std::size_t i = 0; i < EquipmentSlots.size(); ++i) {
        if (Lair::Items::EquipSlot* slot = EquipmentSlots[i].Get()) {
            // The cell at index 2 is emptied as position FirstWornPosition + 2. A cell that is
            // gone is skipped but still counted, so the later ones keep their positions.
            slot->Set(Units::Items::IItemSlot::FirstWornPosition + static_cast<int>(i), nullptr, false, -1);
        }
    }
}

void InspectedBossView::SpawnModel(std::shared_ptr<Units::Items::BossInformation> boss, const std::vector<Units::Items::InventoryItem>& items,
                                   const UI::GenericConfirmationPopup& popup) {
    // Boss and dressed mark are replaced before the request, so LateUpdate pairs the coming model
    // with the boss it was asked for. A null boss only removes the model.
    _modelBoss = std::move(boss);
    _dressed.Reset();
    if (_modelBoss == nullptr) {
        _view.DestroyModel(ViewParts());
        return;
    }
    // The callback may run after this view is gone, so it holds a reference and not the raw
    // pointer; false tells the caller that the model was not taken.
    const Platform::ObjectRef<InspectedBossView> self(this);
    _view.SpawnModel(ViewParts(), *_modelBoss, items, GUI::Entry::PreLevelBossView::PanelRenderQueue(popup), [self](Platform::GameObject* model) {
        InspectedBossView* view = self.Get();
        if (view == nullptr) return false;
        view->_bossInstance = model;
        return true;
    });
}

void InspectedBossView::DestroyModel() {
    _modelBoss.reset();
    _dressed.Reset();
    _view.DestroyModel(ViewParts());
}

// The model arrives on a later frame: it is dressed with the ranked flags once, the frame it is seen.
void InspectedBossView::LateUpdate() {
    Platform::GameObject* model = _bossInstance.Get();
    // Comparing with _dressed keeps this to one run per model: the same object is passed over on
    // later frames, while a new one differs and is dressed.
    if (model == nullptr || model == _dressed.Get() || _modelBoss == nullptr) return;
    _dressed = model;
    Players::RankedUtil::ApplyRankedRewardsVisual(*_modelBoss, model->GetComponent<Units::Items::ModelEquipmentSwitcher>(),
                                                  _modelBoss->UnitType, true);
}

void InspectedBossView::UpdateSkinInterface(bool isSkin, bool immediate) {
    // Set before ViewParts() is called, since the bundle carries the mode that the toggle is drawn
    // with.
    _skinMode = isSkin;
    _view.UpdateSkinInterface(ViewParts(), immediate);
}

void InspectedBossView::ListenToTooltips(std::function<const Units::Items::BossInformation*()> shown, std::function<bool()> isSkin) {
    // Has to come first: it keeps a cell from being registered twice, and it clears the two
    // callbacks that are assigned next.
    StopListeningToTooltips();
    _shown = std::move(shown);
    _isSkin = std::move(isSkin);
    for (const auto& ref : EquipmentSlots) {
        if (Lair::Items::EquipSlot* slot = ref.Get()) {
            slot->OnShowTooltip.Register({this, &InspectedBossView::ItemShowTooltip});
            // The registered cells are remembered on their own, so unregistering does not depend
            // on EquipmentSlots staying unchanged.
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
    // A missing _isSkin counts as false, so the tooltip then shows gear.
    Units::Items::EquipmentUtil::ShowTooltip(*boss, *slot, _isSkin && _isSkin());
}

bool InspectedBossView::WindowShown() const {
    const Platform::GameObject* container = BossContainer.Get();
    // A window that is still active but already closing counts as not shown.
    return container != nullptr && container->ActiveSelf() && !_window.Closing();
}

void InspectedBossView::OnDestroy() {
    // The window's listener captures this view's raw pointer, so it has to end before the view
    // does.
    _window.StopListening();
    StopListeningToTooltips();
    _view.KillTweens();
    _view.DestroyModel(ViewParts());
}

void InspectedBossView::RemapReferences(const Platform::CloneMap& map) {
    ViewParts().RemapReferences(map);
    BossContainer = map.Map(BossContainer);
    BossContainerBlack = map.Map(BossContainerBlack);
    _modelBoss.reset();
    _dressed.Reset();
    // Dropped without unregistering: the cells were registered with the source view's pointer, not
    // with the copy's. A copy starts without boss, callbacks or listeners until it is given its
    // own.
    _tooltipSlots.clear();
    _shown = nullptr;
    _isSkin = nullptr;
}

}  // namespace Corvane::Game
