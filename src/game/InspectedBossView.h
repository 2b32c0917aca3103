#pragma once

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
    GUI::Entry::PreLevelBossView View;
    GUI::Entry::BossWindow Window;

    void ShowStats(const Units::Items::BossInformation& boss) override;
    void ShowStatsView(bool shown) override;
    void ShowEquipment(const std::vector<Units::Items::InventoryItem>& items, int experienceLevel) override;
    void EmptyEquipment() override;
    void SpawnModel(std::shared_ptr<Units::Items::BossInformation> boss, const std::vector<Units::Items::InventoryItem>& items,
                    const UI::GenericConfirmationPopup& popup) override;
    void DestroyModel() override;
    Platform::GameObject* Model() const override { return View.Model(); }
    bool ModelPending() const { return View.ModelPending(); }
    void ShowSkinToggle(bool hasSkins) override { View.ShowSkinToggle(hasSkins); }
    void UpdateSkinInterface(bool isSkin, bool immediate) override;
    void ListenToTooltips(std::function<const Units::Items::BossInformation*()> shown, std::function<bool()> isSkin) override;
    void StopListeningToTooltips() override;

    void HideWindow() override { Window.Hide(); }
    void OpenWindow() override { Window.Open(); }
    void CloseWindow() override { Window.Close(); }
    bool WindowShown() const override;
    void Listen(const UI::GenericConfirmationPopup* owner, std::function<bool(UI::GenericConfirmationPopup* onTop)> reopen) override {
        Window.Listen(owner, std::move(reopen));
    }
    void StopListening() override { Window.StopListening(); }

    // Its scene template type "InspectedBossView", with the pre-level view's links.
    static void Register();

    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void ItemShowTooltip(Lair::Items::ItemSlot* slot);

    // The boss the latest model was asked for, to dress it with its flags when it comes.
    std::shared_ptr<Units::Items::BossInformation> _modelBoss;
    Platform::ObjectRef<Platform::GameObject> _dressed;
    std::function<const Units::Items::BossInformation*()> _shown;
    std::function<bool()> _isSkin;
    std::vector<Platform::ObjectRef<Lair::Items::ItemSlot>> _tooltipSlots;
};

}  // namespace Corvane::Game
