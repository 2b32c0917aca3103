#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/pvp/ChestContent.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/BoosterReward.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "screens/map/chests/OpenChestItemMultiplayerProperties.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "player/helpers/RewardAggregator.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

class OpenChestItem;

// The popup that hands out chests in 3D: the player-against-player cages first, then one chest per
// booster (an offer's own chest before them). Each chest falls in, opens on a tap and shows its
// rewards one per tap; after the last chest, or at skip-all, the popup confirms once and its opener
// closes it. Chest models come from "popups/openchest" by name.
class OpenChestPopup : public UI::GenericConfirmationPopup {
public:
    static constexpr const char* CHEST_ASSETBUNDLE_PATH = "popups/openchest";
    static constexpr const char* CageCommon = "Cage-Common";
    // The chest of a booster the catalogue does not know: its contents are still shown.
    static constexpr const char* DefaultBoosterModel = "Chest-Default";

    struct MultiplayerReward {
        std::string ModelPath;
        std::shared_ptr<POCO::Multiplayer::ChestContent> Rewards;
    };
    struct RewardAndBooster {
        std::string BoosterPath;
        Players::RewardAggregator Rewards;
    };

    Platform::ObjectRef<Platform::Transform> ChestCameraTransform;
    Platform::ObjectRef<Platform::GameObject> ChestItemPropertiesPlaceholder;
    // Shown under every chest for minion, formation and upgrade-box descriptions.
    Platform::ObjectRef<OpenChestItemMultiplayerProperties> MinionFormationDummy;
    std::vector<Platform::ObjectRef<Platform::Camera>> SelfCameras;
    Platform::ObjectRef<Platform::Camera> BackgroundCamera;
    // The template's buttons: a tap on the next one advances the chest, on the skip one ends the popup.
    Platform::ObjectRef<UI::UIButtonEnhanced> NextButtonBehaviour;
    Platform::ObjectRef<UI::UIButtonEnhanced> SkipAllButtonBehaviour;

    std::deque<MultiplayerReward> MultiplayerRewardQueue;
    std::deque<RewardAndBooster> RewardQueue;
    std::map<int, int> TotalFragmentsInRewardInfoById;
    std::map<int, int> FragmentsAwardedById;

    void BaseSetup(const POCO::RewardInfo& reward);
    // Changes the caller's record: its upgrade boxes join its first chest content (made when missing).
    void FillBoosterRewards(POCO::RewardInfo& reward);
    void SetupBoosterRewards(POCO::RewardInfo& reward);
    void SetupOfferRewards(int offerId, const std::string& boosterModelPath, POCO::RewardInfo& reward);
    void SetupChestRewards(const std::shared_ptr<POCO::Multiplayer::ChestContent>& chestContent, const std::string& modelName);

    void NextButton();
    void SkipAllButton();

    static std::string GetBoosterModelToSpawn(const POCO::BoosterReward& reward);

    OpenChestItem* CurrentChest() const;
    bool IsMultiplayerChest() const { return _isMultiplayerChest; }
    bool ForcedSkipAll() const { return _forcedSkipAll; }

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void BakeFragmentDictionaries(const POCO::RewardInfo& reward);
    void AddFragment(const POCO::Fragment& fragment);
    void EnqueueChestReward(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content, const std::string& modelName);
    void SpawnChest();
    void SpawnMultiplayerChest();
    void LoadChest(const std::string& modelName, std::function<void(OpenChestItem&)> setup);
    Platform::Task UpdateCamera();
    void OnClosingChest();
    void Finish();
    void BindButtons();

    MultiplayerReward _currentMultiplayerReward;
    RewardAndBooster _currentReward;
    Platform::ObjectRef<OpenChestItem> _currentChest;
    Platform::TaskHandle _cameraUpdateCoroutine;
    std::vector<Platform::ObjectRef<Platform::Camera>> _cameras;
    bool _forcedSkipAll = false;
    bool _isMultiplayerChest = false;
    bool _closing = false;
    bool _finished = false;
    bool _buttonsBound = false;
};

}  // namespace Corvane::GUI::Panels
