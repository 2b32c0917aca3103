#pragma once

#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "ui/BasePanel.h"

namespace POCO::VIP {
struct VipTierConfig;
}
namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LocalizeLabel;
}
namespace Corvane::Players {
class RewardItemGui;
}

namespace Corvane::VIP {

class VIPItem;

// The lair's VIP screen: the player's tier and the way to the next, one entry per tier, and for the
// selected tier its daily rewards and permanent privileges, with a countdown to the next daily
// reward. It only shows what the VIP rules say. One countdown runs from the opening until the screen
// has closed; the screen listens to its entries only while they are shown, and to the language only
// while enabled.
class VIPPanel : public UI::BasePanel {
public:
    static constexpr int PrivilegeLines = 10;

    Platform::ObjectRef<Platform::GameObject> VipItemTemplate;
    Platform::ObjectRef<Platform::GameObject> PermanentPrivilegesTemplate;
    Platform::ObjectRef<Platform::UI::Sprite> ProgressionLine;
    std::vector<Platform::ObjectRef<Localization::LocalizeLabel>> VIPTierLabels;
    Platform::ObjectRef<Platform::UI::Label> VipPointsProgressLabel;
    Platform::ObjectRef<Platform::UI::Table> VipItemsTable;
    Platform::ObjectRef<Platform::UI::Table> PermanentRewardsTable;
    Platform::ObjectRef<Platform::UI::ScrollView> PermanentRewardsScroll;
    Platform::ObjectRef<Players::RewardItemGui> HardCurrencyReward;
    Platform::ObjectRef<Players::RewardItemGui> SoftCurrencyReward;
    Platform::ObjectRef<Players::RewardItemGui> LuckCharmReward;
    Platform::ObjectRef<Platform::UI::Label> VipDailyRewardTimerLabel;

    static VIPPanel* Instance();

    // Rebuilds the screen for the player's tier and selects it.
    void Setup();
    // None highlights nothing and shows no rewards.
    void SelectTier(const POCO::VIP::VipTierConfig* tier);

    const std::vector<Platform::ObjectRef<VIPItem>>& Items() const { return _vipItems; }
    const std::vector<Platform::ObjectRef<Platform::UI::Label>>& PrivilegeLabels() const { return _permanentRewardsItems; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void FinishClosingPanel() override;

private:
    void SetupPlayerTier(const POCO::VIP::VipTierConfig* tier);
    void SpawnItems();
    void HideItems();
    void OnItemClicked(VIPItem* item);
    Platform::Task Countdown();

    std::vector<Platform::ObjectRef<VIPItem>> _vipItems;
    std::vector<Platform::ObjectRef<Platform::UI::Label>> _permanentRewardsItems;
    Platform::TaskHandle _countdown{};
    static inline Platform::ObjectRef<VIPPanel> _instance;
};

}  // namespace Corvane::VIP
