#pragma once

#include <memory>
#include <vector>

#include "net/records/social/BossForHire.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "screens/map/entry/BossWindow.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// The popup in which the player picks another player's boss to fight beside its own: one row per
// boss for hire and a last row for none. The choice takes effect when a row is selected: the
// player handler's hired boss follows it. The first boss is selected as the popup opens.
//
// Lifetime: each row's tap reaches the popup through a weak handle.
class BossForHirePopup : public UI::GenericConfirmationPopup {
public:
    static inline Platform::ObjectRef<BossForHirePopup> Instance;

    Platform::ObjectRef<Platform::UI::Grid> BossListGrid;
    // One row; a tappable enhanced button on the template's object.
    Platform::ObjectRef<Platform::GameObject> BossItemPrefab;
    Platform::ObjectRef<UI::UIButtonEnhanced> NextButton;
    // The boss window (BossContainer and its cover BossContainerBlack); hidden while another popup
    // lies over this one and while no row is selected.
    Entry::BossWindow BossWindow;

    void Setup(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses);
    void SelectBoss(int bossIndex, bool forceUpdate);
    void PopulateBossList();

    int SelectedBossIndex() const { return _selectedBossIndex; }
    std::size_t RowCount() const { return _bossItems.size(); }
    Platform::GameObject* Row(std::size_t index) const { return index < _bossItems.size() ? _bossItems[index].Get() : nullptr; }

    // The first of a boss's unlocked active skills the skill slots show: its last `slots` at most.
    static int FirstShownSkill(int unlockedSkills, int slots);

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<POCO::BossForHire>> _bossesForHire;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _bossItems;
    int _selectedBossIndex = -1;
};

}  // namespace Corvane::GUI::Panels
