#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform {
class GameObject;
}
namespace Corvane::Units::Items {
class BossInformation;
class InventoryItem;
}  // namespace Corvane::Units::Items
namespace Corvane::UI {
class GenericConfirmationPopup;
}

namespace Corvane::Social {

// The inspection popup's view of the selected boss: its stats, its equipment cells, its model
// under the model window and the toggle between gear and skins. The stats box and the cells belong
// to the lair's screens, a layer above this one, so the game gives the component that draws them;
// the popup's template places it. The boss shown is held by the popup and handed in at each call.
class InspectBossView : public Platform::Component {
public:
    // The stats of `boss`, with no power-up.
    virtual void ShowStats(const Units::Items::BossInformation& boss) = 0;
    virtual void ShowStatsView(bool shown) = 0;
    // Each item in the cell of its kind, at cell place 1000 + the cell's index; the cells left over
    // are emptied.
    virtual void ShowEquipment(const std::vector<Units::Items::InventoryItem>& items, int experienceLevel) = 0;
    // Every cell i emptied at place 1000 + i: no item, not locked, no boss level.
    virtual void EmptyEquipment() = 0;
    // Replaces the model by one of `boss` wearing `items`, drawn below `popup`'s panel; it arrives
    // later, wearing the flags of the boss's top-five places on the ranked level. A model asked for
    // before another is dropped on arrival.
    virtual void SpawnModel(std::shared_ptr<Units::Items::BossInformation> boss, const std::vector<Units::Items::InventoryItem>& items,
                            const UI::GenericConfirmationPopup& popup) = 0;
    virtual void DestroyModel() = 0;
    virtual Platform::GameObject* Model() const = 0;
    virtual void ShowSkinToggle(bool hasSkins) = 0;
    // Draws the toggle for gear (false) or skins (true), at once or animated.
    virtual void UpdateSkinInterface(bool isSkin, bool immediate) = 0;
    // A cell's tooltip asks for the item of the boss `shown` gives (none: no tooltip), gear or skins.
    virtual void ListenToTooltips(std::function<const Units::Items::BossInformation*()> shown, std::function<bool()> isSkin) = 0;
    virtual void StopListeningToTooltips() = 0;

    // The model window: off at once, shown with its cover fading out, hidden behind its cover. While
    // listening, another popup opening over `owner` hides it and a popup closing shows it again when
    // `reopen` says so of the popup then on top.
    virtual void HideWindow() = 0;
    virtual void OpenWindow() = 0;
    virtual void CloseWindow() = 0;
    virtual bool WindowShown() const = 0;
    virtual void Listen(const UI::GenericConfirmationPopup* owner, std::function<bool(UI::GenericConfirmationPopup* onTop)> reopen) = 0;
    virtual void StopListening() = 0;
};

}  // namespace Corvane::Social
