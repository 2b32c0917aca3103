#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "net/records/pvp/ChestContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widget.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Multiplayer::GUI::Panels {

// A layout of the reward grid: how large its cards are and how many it takes.
struct TableConfig {
    float ElementScale = 1.0f;
    int Columns = 0;
    int ElementsAmount = 0;
    TableConfig() = default;
    TableConfig(int columns, int elementsAmount, float elementScale)
        : ElementScale(elementScale), Columns(columns), ElementsAmount(elementsAmount) {}
};

// The list of what a chest of the mode held, after its opening: a card per minion, then per
// formation, then one of the soul stones, laid out at a scale for their number and popped in one
// after the other.
//
// Lifetime contract: the entrance runs on the popup and its tweens are linked to the cards, so a
// popup closed mid-entrance leaves nothing running.
class MultiplayerRewardPopup : public UI::GenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::UI::Grid> RewardsGrid;
    Platform::ObjectRef<Platform::UI::Widget> PopupContainer;
    Platform::ObjectRef<Platform::GameObject> MinionTemplate;
    Platform::ObjectRef<Platform::GameObject> FormationTemplate;
    Platform::ObjectRef<Platform::GameObject> CurrencyTemplate;
    Platform::ObjectRef<Platform::GameObject> CollectButton;

    static const std::array<TableConfig, 4>& TableConfiguration();
    // The first layout that takes that many cards; more than the largest takes the largest, so every
    // card of a huge content is still listed.
    static const TableConfig& LayoutFor(int cards);

    void Setup(std::shared_ptr<POCO::Multiplayer::ChestContent> chestContent);
    const POCO::Multiplayer::ChestContent* Content() const { return _content.get(); }
    // The cards in display order.
    std::vector<Platform::GameObject*> Elements() const;
    bool EntrancePlaying() const;

    void OnFinishAnimation();
    void Cancel() override;
    void OnCloseButton();

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void PopulateTable(const POCO::Multiplayer::ChestContent& content, const TableConfig& config);
    Platform::GameObject* AddCard(const Platform::ObjectRef<Platform::GameObject>& cardTemplate, float scale);
    Platform::Task TableAnimation();

    std::shared_ptr<POCO::Multiplayer::ChestContent> _content;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _tableElements;
    Platform::Tweening::TweenHandle _tableSequence;
};

}  // namespace Corvane::Multiplayer::GUI::Panels
