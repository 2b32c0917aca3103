#include "screens/map/entry/BossForHirePopup.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/ingame/ButtonBinding.h"

namespace Corvane::GUI::Panels {

void BossForHirePopup::Awake() {
    GenericConfirmationPopup::Awake();
    Instance = this;
}

void BossForHirePopup::Start() {
    if (UI::UIButtonEnhanced* next = NextButton.Get()) next->LongPress = false;
    ButtonBinding::Bind(NextButton, this, [](BossForHirePopup& p) { p.Confirm(); });
}

void BossForHirePopup::OnDestroy() {
    BossWindow.StopListening();
    if (Instance.Get() == this) Instance.Reset();
    GenericConfirmationPopup::OnDestroy();
}

void BossForHirePopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    BossListGrid = map.Map(BossListGrid);
    BossItemPrefab = map.Map(BossItemPrefab);
    NextButton = map.Map(NextButton);
    BossWindow.Container = map.Map(BossWindow.Container);
    BossWindow.Black = map.Map(BossWindow.Black);
}

void BossForHirePopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    BossWindow.Hide();
    BossWindow.Listen(this, [this](UI::GenericConfirmationPopup* onTop) { return onTop == this && _selectedBossIndex >= 0; });
}

void BossForHirePopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    if (_selectedBossIndex >= 0) BossWindow.Open();
}

void BossForHirePopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    BossWindow.Close();
    BossWindow.StopListening();
}

int BossForHirePopup::FirstShownSkill(int unlockedSkills, int slots) { return std::max(0, unlockedSkills - slots); }

void BossForHirePopup::Setup(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses) {
    _bossesForHire = bosses;
    PopulateBossList();
    SelectBoss(0, true);
}

void BossForHirePopup::PopulateBossList() {
    for (auto it = _bossItems.rbegin(); it != _bossItems.rend(); ++it) {
        if (Platform::GameObject* row = it->Get()) Platform::Object::Destroy(row);
    }
    _bossItems.clear();
    _selectedBossIndex = -1;
    Platform::UI::Grid* grid = BossListGrid.Get();
    if (_bossesForHire.empty() || grid == nullptr || BossItemPrefab.Get() == nullptr) return;
    const Platform::ObjectRef<BossForHirePopup> self(this);
    for (std::size_t i = 0; i <= _bossesForHire.size(); ++i) {
        Platform::GameObject* row = Platform::Object::Instantiate(BossItemPrefab.Get(), &grid->GetGameObject()->GetTransform());
        row->SetActive(true);
        _bossItems.emplace_back(row);
        if (auto* button = row->GetComponent<UI::UIButtonEnhanced>()) {
            button->LongPress = false;
            const int index = static_cast<int>(i);
            button->onClick.Subscribe([self, index] {
                if (BossForHirePopup* popup = self.Get()) popup->SelectBoss(index, false);
            });
        }
    }
    grid->Reposition();
}

void BossForHirePopup::SelectBoss(int bossIndex, bool forceUpdate) {
    if (bossIndex >= static_cast<int>(_bossItems.size())) {
        _selectedBossIndex = -1;
        return;
    }
    if (bossIndex == _selectedBossIndex && !forceUpdate) return;
    if (bossIndex < 0) {
        _selectedBossIndex = -1;
        return;
    }
    _selectedBossIndex = bossIndex;
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr) return;
    // The last row stands for no hired boss.
    handler->HiredBoss = bossIndex < static_cast<int>(_bossesForHire.size()) ? _bossesForHire[static_cast<std::size_t>(bossIndex)]
                                                                            : nullptr;
}

}  // namespace Corvane::GUI::Panels
