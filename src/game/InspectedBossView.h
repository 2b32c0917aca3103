#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "screens/map/entry/BossWindow.h"
#include "screens/map/entry/PreLevelBossView.h"
#include "social/inspect/InspectBossView.h"

namespace Corvane::Lair::Items {
class ItemSlot;
}

namespace Corvane::Game {

// The inspection popup's boss view, drawn as the pre-level popups draw theirs: the lair's stats
// box and equipment cells, the model window with its black cover and the gear and skins toggle.
// A model that arrives wears the ranked flags of the boss it was asked for, once.
//
// Lifetime: it stops hearing the popup handler and its cells when it is destroyed; a model asked
// for by a view that is gone, or replaced since, is destroyed on arrival.
class InspectedBossView final : public Social::InspectBossView {
public:
    // The template's parts, by the names the pre-level popups give them.
    Platform::ObjectRef<Platform::GameObject> BossContainer;
    Platform::ObjectRef<Platform::GameObject> BossContainerBlack;
    std::array<Platform::ObjectRef<Platform::GameObject>, 2> SkinButtons;
    std::array<float, 2> SkinIconRotations{0.0f, 180.0f};
    Platform::ObjectRef<Platform::GameObject> SkinButtonContainer;
    Platform::ObjectRef<Platform::GameObject> SkinButton;
    Platform::ObjectRef<Lair::BossStatsHandler> BossStatsHandler;
    Platform::ObjectRef<Platform::GameObject> BossPlaceholder;
    std::vector<Platform::ObjectRef<Lair::Items::EquipSlot>> EquipmentSlots;

    void ShowStats(const Units::Items::BossInformation& boss) override;
    void ShowStatsView(bool shown) override;
    void ShowEquipment(const std::vector<Units::Items::InventoryItem>& items, int experienceLevel) override;
    void EmptyEquipment() override;
    void SpawnModel(std::shared_ptr<Units::Items::BossInformation> boss, const std::vector<Units::Items::InventoryItem>& items,
                    const UI::GenericConfirmationPopup& popup) override;
    void DestroyModel() override;
    Platform::GameObject* Model() const override { return _bossInstance.Get(); }
    bool ModelPending() const { return _view.ModelPending(); }
    void ShowSkinToggle(bool hasSkins) override { GUI::Entry::PreLevelBossView::ShowSkinToggle(ViewParts(), hasSkins); }
    void UpdateSkinInterface(bool isSkin, bool immediate) override;
    void ListenToTooltips(std::function<const Units::Items::BossInformation*()> shown, std::function<bool()> isSkin) override;
    void StopListeningToTooltips() override;

    void HideWindow() override { _window.Hide(WindowParts()); }
    void OpenWindow() override { _window.Open(WindowParts()); }
    void CloseWindow() override { _window.Close(WindowParts()); }
    bool WindowShown() const override;
    void Listen(const UI::GenericConfirmationPopup* owner, std::function<bool(UI::GenericConfirmationPopup* onTop)> reopen) override {
        _window.Listen(owner, [this] { return WindowParts(); }, std::move(reopen));
    }
    void StopListening() override { _window.StopListening(); }

    // Its scene template type "InspectedBossView", with the pre-level view's links.
    static void Register();

    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void ItemShowTooltip(Lair::Items::ItemSlot* slot);
    GUI::Entry::PreLevelBossView::Parts ViewParts();
    GUI::Entry::BossWindow::Parts WindowParts() { return {BossContainer, BossContainerBlack}; }

    // Parts the inspection does not show, which the shared view draws when there are.
    Platform::ObjectRef<Platform::GameObject> _bossCenter;
    std::vector<Platform::ObjectRef<GUI::Panels::SkillItem>> _skillsSlots;
    Platform::ObjectRef<Platform::GameObject> _bossInstance;
    bool _skinMode = true;
    GUI::Entry::PreLevelBossView _view;
    GUI::Entry::BossWindow _window;

    // The boss the latest model was asked for, to dress it with its flags when it comes.
    std::shared_ptr<Units::Items::BossInformation> _modelBoss;
    Platform::ObjectRef<Platform::GameObject> _dressed;
    std::function<const Units::Items::BossInformation*()> _shown;
    std::function<bool()> _isSkin;
    std::vector<Platform::ObjectRef<Lair::Items::ItemSlot>> _tooltipSlots;
};

}  // namespace Corvane::Game
