#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/EquipmentSlot.h"
#include "items/UnitType.h"
#include "net/records/pvp/ChestContent.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/tasks/Task.h"
#include "player/helpers/RewardAggregator.h"
#include "screens/map/chests/OpenChestItemEffects.h"
#include "screens/map/chests/OpenChestItemMultiplayerProperties.h"
#include "screens/map/chests/OpenChestItemProperties.h"
#include "player/helpers/CurrencyType.h"

#include "items/catalogues/EquipmentConfig.h"

namespace Corvane::GUI::Panels {

class OpenChestPopup;
class OpenChestIconPrefab;

// One chest of the opening popup: the queue of its rewards, the icon or model shown inside the
// opened chest and the property view beside it. The chest model carries it beside its
// OpenChestItemEffects, which decides what a tap does and asks this card for the next reward.
class OpenChestItem : public Platform::Component {
public:
    static constexpr const char* ChestBundle = "popups/openchest";

    enum class OpenChestItemType {
        Mineral = 0, MineralFragment = 1, Item = 2, Fragment = 3, Potion = 4, SoftCurrency = 5,
        HardCurrency = 6, Experience = 7, Minion = 8, Formation = 9, Upgrade = 10
    };

    // One reward; only the member of its kind is set.
    struct ChestItemRewardConfig {
        OpenChestItemType Type = OpenChestItemType::SoftCurrency;
        std::shared_ptr<POCO::Mineral> Mineral;
        std::shared_ptr<POCO::MineralFragment> MineralFragment;
        std::shared_ptr<POCO::Item> Item;
        std::shared_ptr<POCO::Fragment> Fragment;
        std::shared_ptr<POCO::Potion> Potion;
        std::shared_ptr<POCO::Multiplayer::Minion> Minion;
        std::shared_ptr<POCO::Multiplayer::Formation> Formation;
        std::shared_ptr<POCO::Multiplayer::UpgradeBox> UpgradeBox;
        int HardCurrency = 0;
        int SoftCurrency = 0;
        int Experience = 0;
    };

    Platform::ObjectRef<Platform::Transform> CameraPlaceholder;
    Platform::ObjectRef<Platform::Transform> ItemPlaceholder;
    Platform::ObjectRef<Platform::GameObject> ItemIconPrefab;
    Platform::ObjectRef<Platform::GameObject> ItemFormationIconPrefab;
    Platform::ObjectRef<Platform::GameObject> ItemUpgradeIconPrefab;
    Platform::ObjectRef<Platform::GameObject> PotionIconPrefab;
    Platform::ObjectRef<Platform::GameObject> CurrencyIconPrefab;
    Platform::ObjectRef<Platform::GameObject> ItemPropertiesPrefab;
    Platform::ObjectRef<Platform::GameObject> FragmentPropertiesPrefab;
    Platform::ObjectRef<Platform::GameObject> MineralPropertiesPrefab;
    Platform::ObjectRef<Platform::GameObject> MineralFragmentPropertiesPrefab;
    // Kept for the cards' templates that set it; a potion shows in the plain view of currencies.
    Platform::ObjectRef<Platform::GameObject> PotionPropertiesPrefab;
    Platform::ObjectRef<Platform::GameObject> CurrencyPropertiesPrefab;
    Platform::ObjectRef<Platform::GameObject> MinionPropertiesPrefab;
    Platform::ObjectRef<Platform::GameObject> FormationPropertiesPrefab;
    Platform::ObjectRef<Platform::GameObject> UpgradePropertiesPrefab;
    Platform::ObjectRef<Platform::GameObject> MinionDummy;
    // The popup's view for minion, formation and upgrade-box descriptions; set by the popup.
    Platform::ObjectRef<OpenChestItemMultiplayerProperties> MinionFormationDummy;

    static constexpr const char* MinionBundle = "multiplayer/models";

    OpenChestItem() = default;
    // A copy is a fresh card of the same template: its template fields only.
    OpenChestItem(const OpenChestItem& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    void SetupChest(const Players::RewardAggregator& reward, std::function<void()> chestCloseCallback, OpenChestPopup* popup);
    void SetupMultiplayerChest(const POCO::Multiplayer::ChestContent& chestContent, std::function<void()> chestCloseCallback,
                               OpenChestPopup* popup);

    // A tap on the chest itself.
    void InputReceived();
    void ForceClose();

    OpenChestItemEffects* Effects() const { return _effects.Get(); }
    const std::deque<ChestItemRewardConfig>& RewardsQueue() const { return _rewardsQueue; }
    const ChestItemRewardConfig* CurrentReward() const { return _hasCurrentReward ? &_currentReward : nullptr; }
    Platform::GameObject* CurrentObject() const { return _currentObject.Get(); }
    OpenChestItemProperties* CurrentProperties() const { return _currentProperties.Get(); }

    // The model of an equipment fragment in "popups/openchest": a weapon dummy by the equipment's own
    // class and specialisation, any other by the race, class and slot resolved against the boss.
    static std::string EquipmentDummyName(const Units::Items::EquipmentConfig& equip, const Units::UnitType& currentBoss);
    // The equipment's unit type with each wildcard (race, class, specialisation) replaced by the boss's.
    static Units::UnitType ResolvedUnitType(const Units::UnitType& type, const Units::UnitType& currentBoss);

    // One piece model of a fragment's dummy: the holder's part and the grandchild (child, grandchild
    // of that child) it is attached under.
    enum class EquipmentPart { Main, Left, Right };
    struct DummyPiece {
        EquipmentPart Part = EquipmentPart::Main;
        int Child = 0;
        int Grandchild = 0;
        friend bool operator==(const DummyPiece&, const DummyPiece&) = default;
    };
    // The pieces a dummy is dressed in, by slot, the resolved class and the equipment's own
    // specialisation; none for rings and weapons of another kind.
    static std::vector<DummyPiece> PiecesOf(Units::Items::EquipmentSlot slot, Units::UnitClassNew resolvedClass,
                                            Units::UnitSpec ownSpec);
    // The vertex colour every mesh of a dressed dummy takes.
    static constexpr Platform::Color DummyVertexColor{0.1f, 0.1f, 0.1f, 1.0f};

    void Awake() override;
    void OnDestroy() override;

private:
    template <class V>
    static ChestItemRewardConfig Reward(OpenChestItemType type, V ChestItemRewardConfig::* member, V value);
    void Begin(std::function<void()> chestCloseCallback, OpenChestPopup* popup);
    bool PrepareItem();
    void ShowItemProperties(bool instant);
    // One step per kind of reward: the object shown inside the chest, then the view beside it.
    OpenChestIconPrefab* SpawnChestIcon(const Platform::ObjectRef<Platform::GameObject>& prefab);
    void SpawnMineralItem(const POCO::Mineral& mineral);
    void SpawnMineralFragmentItem(const POCO::MineralFragment& fragment);
    void SpawnItemItem(const POCO::Item& item);
    void SpawnFragmentItem(const POCO::Fragment& fragment);
    void SpawnPotionItem(const POCO::Potion& potion);
    void SpawnSoftCurrencyItem();
    void SpawnHardCurrencyItem();
    void SpawnExperienceItem();
    void SpawnFormationItem(const POCO::Multiplayer::Formation& formation);
    void SpawnUpgradeBoxItem(const POCO::Multiplayer::UpgradeBox& upgradeBox);
    void ShowMineralProperties(const POCO::Mineral& mineral);
    void ShowMineralFragmentProperties(const POCO::MineralFragment& fragment);
    void ShowItemProperties(const POCO::Item& item);
    void ShowFragmentProperties(const POCO::Fragment& fragment);
    void ShowPotionProperties(const POCO::Potion& potion);
    void ShowSoftCurrencyProperties(int quantity);
    void ShowHardCurrencyProperties(int quantity);
    void ShowExperienceProperties(int quantity);
    void ShowCurrencyProperties(Players::CurrencyType type, int quantity);
    void ShowMinionProperties(const POCO::Multiplayer::Minion& minion);
    void ShowFormationProperties(const POCO::Multiplayer::Formation& formation);
    void ShowUpgradeBoxProprieties(const POCO::Multiplayer::UpgradeBox& upgradeBox);
    // The popup's description panel of a player-against-player kind: made once, switched on again
    // for each later reward of that kind; none without the popup's view.
    Platform::GameObject* MultiplayerDescription(OpenChestItemType kind);
    void HideItemProperties();
    void PlayMultiplayerChestSound();
    Platform::GameObject* SpawnIcon(const Platform::ObjectRef<Platform::GameObject>& prefab);
    // The reward's view from its template under the popup's placeholder, as the view kind V.
    template <class V = OpenChestItemProperties>
    V* NewView(const Platform::ObjectRef<Platform::GameObject>& prefab);
    void LoadEquipmentInstance(const Units::Items::EquipmentConfig& equip);
    void SpawnMinionItem(const POCO::Multiplayer::Minion& minion);
    Platform::Task OnMinionInstanceLoaded(Platform::GameObject* model);
    Platform::Task OnEquipmentInstanceLoaded(Units::Items::EquipmentConfig equip, Platform::GameObject* model);

    Platform::ObjectRef<OpenChestItemEffects> _effects;
    std::function<void()> _chestCloseCallback;
    ChestItemRewardConfig _currentReward;
    bool _hasCurrentReward = false;
    int _rewardSerial = 0;
    Platform::ObjectRef<Platform::GameObject> _currentObject;
    Platform::ObjectRef<OpenChestItemProperties> _currentProperties;
    Platform::ObjectRef<OpenChestPopup> _popupReference;
    std::string _soundName;
    std::deque<ChestItemRewardConfig> _rewardsQueue;
};

}  // namespace Corvane::GUI::Panels
