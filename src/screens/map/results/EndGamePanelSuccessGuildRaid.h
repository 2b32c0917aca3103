#pragma once

#include <vector>

#include "items/equipment/InventoryItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "screens/map/results/EndGamePanel.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// The screen of a won guild-raid level: its rewards, its objectives and the raid's progress, with one
// way on, back to the lair (after the inventory-full popup has settled the items that did not fit).
// The screen leaves once, however often Continue is pressed.
class EndGamePanelSuccessGuildRaid : public EndGamePanel {
public:
    // The object carrying the guild raid's end-of-level progress display.
    Platform::ObjectRef<Platform::GameObject> LevelProgressComponent;
    Platform::ObjectRef<UI::UIButtonEnhanced> ContinueButtonEnhanced;

    void Start() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;

    void ContinueButton();
    void Continue();

    const std::vector<Units::Items::InventoryItem>& ItemsToProcess() const { return _itemsToProcess; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void InnerContinue();

    std::vector<Units::Items::InventoryItem> _itemsToProcess;
    bool _continuing = false;
};

}  // namespace Corvane::GUI::Panels
