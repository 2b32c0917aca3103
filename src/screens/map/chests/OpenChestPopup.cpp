/*
 * Shows a reward as a run of opening chests, one at a time. A setup call fills two queues before
 * the panel opens; FinishOpeningPanel spawns the first chest, and a chest's closing callback leads
 * to OnClosingChest, which spawns the next or finishes. Multiplayer chests are taken before the
 * others. Models arrive through a load callback, so the callbacks hold a reference to the popup
 * and check that it still exists. The cameras switched off on opening are remembered and switched
 * on again on closing.
 */
#include "screens/map/chests/OpenChestPopup.h"

#include "platform/engine/CloneMap.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Object.h"
#include "player/helpers/RewardUtil.h"
#include "screens/map/chests/IBoosterChests.h"
#include "screens/map/chests/OpenChestItem.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "platform/log/LogSink.h"
#include "ui/IUIContent.h"

namespace Corvane::GUI::Panels {

// Runs at every opening, but the flag lets the handlers be bound only once for this popup.
void OpenChestPopup::BindButtons() {
    if (_buttonsBound) return;
    _buttonsBound = true;
    for (const auto* button : {&NextButtonBehaviour, &SkipAllButtonBehaviour}) {
        // A tap must click at once: the touch driver's tap is no long press.
        if (UI::UIButtonEnhanced* b = button->Get()) b->LongPress = false;
    }
    ButtonBinding::Bind(NextButtonBehaviour, this, [](OpenChestPopup& p) { p.NextButton(); });
    ButtonBinding::Bind(SkipAllButtonBehaviour, this, [](OpenChestPopup& p) { p.SkipAllButton(); });
}

OpenChestItem* OpenChestPopup::CurrentChest() const { return _currentChest.Get(); }

// The base class maps its own references first; a reference field added to this popup needs its
// line here, or a clone keeps pointing at the source's object.
void OpenChestPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    ChestCameraTransform = map.Map(ChestCameraTransform);
    ChestItemPropertiesPlaceholder = map.Map(ChestItemPropertiesPlaceholder);
    for (auto& camera : SelfCameras) camera = map.Map(camera);
    BackgroundCamera = map.Map(BackgroundCamera);
    NextButtonBehaviour = map.Map(NextButtonBehaviour);
    SkipAllButtonBehaviour = map.Map(SkipAllButtonBehaviour);
    MinionFormationDummy = map.Map(MinionFormationDummy);
}

// Clears what an earlier reward left behind, so it must run before the queues are filled. The
// daily quest is told the number of boosters here, when the reward is set up, not when the chests
// are opened.
void OpenChestPopup::BaseSetup(const POCO::RewardInfo& reward) {
    RewardQueue.clear();
    MultiplayerRewardQueue.clear();
    _forcedSkipAll = false;
    _isMultiplayerChest = false;
    _finished = false;
    BakeFragmentDictionaries(reward);
    const std::size_t boosters = reward.BoosterReward ? reward.BoosterReward->size() : 0;
    if (boosters > 0) {
        if (IBoosterChests* catalogue = IBoosterChests::Current) catalogue->UpdateBoosterDailyQuest(static_cast<int>(boosters));
    }
}

// Sums each fragment id over the boosters and the reward's loose fragments. With id 7 three times
// in one booster, twice in another and four times loose, the total for 7 is 9 and its awarded
// count starts at 0. Null entries are passed over.
void OpenChestPopup::BakeFragmentDictionaries(const POCO::RewardInfo& reward) {
    TotalFragmentsInRewardInfoById.clear();
    FragmentsAwardedById.clear();
    if (reward.BoosterReward) {
        for (const auto& booster : *reward.BoosterReward) {
            if (!booster || !booster->Fragments) continue;
            for (const auto& fragment : *booster->Fragments) {
                if (fragment) AddFragment(*fragment);
            }
        }
    }
    if (reward.Fragments) {
        for (const auto& fragment : *reward.Fragments) {
            if (fragment) AddFragment(*fragment);
        }
    }
}

void OpenChestPopup::AddFragment(const POCO::Fragment& fragment) {
    TotalFragmentsInRewardInfoById[fragment.Id] += fragment.Quantity;
    // Gives every id in the totals an awarded entry too; an id met again keeps the entry it has.
    FragmentsAwardedById.try_emplace(fragment.Id, 0);
}

// Keeps only what follows the last slash, since LoadChest asks for a model by name: "a/b/Chest"
// gives "Chest", and a path without a slash is used whole. No catalogue, no path or an empty one
// gives the default model.
std::string OpenChestPopup::GetBoosterModelToSpawn(const POCO::BoosterReward& reward) {
    const IBoosterChests* catalogue = IBoosterChests::Current;
    const std::optional<std::string> path = catalogue != nullptr ? catalogue->ChestPrefabPath(reward.BoosterId) : std::nullopt;
    if (!path || path->empty()) return DefaultBoosterModel;
    const auto slash = path->find_last_of('/');
    return slash == std::string::npos ? *path : path->substr(slash + 1);
}

// Queues one chest for each booster, then one for each multiplayer content. The caller's reward is
// changed on the way, as loose upgrade boxes are moved into its first multiplayer chest; a second
// call with the same reward would add them again.
void OpenChestPopup::FillBoosterRewards(POCO::RewardInfo& reward) {
    if (reward.BoosterReward) {
        for (const auto& booster : *reward.BoosterReward) {
            if (!booster) continue;
            Players::RewardAggregator aggregator = Players::RewardUtil::GetRewardAggregator(*booster);
            aggregator.ReferenceId = booster->BoosterId;
            RewardQueue.push_back({GetBoosterModelToSpawn(*booster), std::move(aggregator)});
        }
    }
    if (reward.UpgradeBoxes && !reward.UpgradeBoxes->empty()) {
        // The boxes need a chest to lie in. If the list is missing, empty or starts with null, an
        // empty content is made: it replaces the null first entry or becomes the only one.
        if (!reward.MultiplayerChests || reward.MultiplayerChests->empty() || !reward.MultiplayerChests->front()) {
            auto content = std::make_shared<POCO::Multiplayer::ChestContent>();
            content->UpgradeBoxes.emplace();
            content->Minions.emplace();
            content->Formations.emplace();
            if (!reward.MultiplayerChests) reward.MultiplayerChests.emplace();
            if (reward.MultiplayerChests->empty()) {
                reward.MultiplayerChests->push_back(content);
            } else {
                reward.MultiplayerChests->front() = content;
            }
        }
        auto& first = *reward.MultiplayerChests->front();
        // An existing first chest may come without a box list of its own.
        if (!first.UpgradeBoxes) first.UpgradeBoxes.emplace();
        for (const auto& box : *reward.UpgradeBoxes) first.UpgradeBoxes->push_back(box);
    }
    if (reward.MultiplayerChests) {
        for (const auto& content : *reward.MultiplayerChests) {
            // Null contents are left out here, which is why SpawnMultiplayerChest may dereference
            // its rewards unchecked.
            if (content) EnqueueChestReward(content, CageCommon);
        }
    }
}

void OpenChestPopup::SetupBoosterRewards(POCO::RewardInfo& reward) {
    BaseSetup(reward);
    FillBoosterRewards(reward);
}

// The offer's own rewards make the first chest of the ordinary queue, and its boosters follow.
// They are left out of the first aggregate because each gets its own chest: an offer with two
// boosters queues three.
void OpenChestPopup::SetupOfferRewards(int offerId, const std::string& boosterModelPath, POCO::RewardInfo& reward) {
    BaseSetup(reward);
    Players::RewardAggregator aggregator = Players::RewardUtil::GetRewardAggregatorWithoutBoosters(reward);
    aggregator.ReferenceId = offerId;
    RewardQueue.push_back({boosterModelPath, std::move(aggregator)});
    FillBoosterRewards(reward);
}

// Opens a single chest without a RewardInfo, so the fragment tallies are not rebuilt. With null
// content the queues stay empty and the popup finishes as soon as it has opened.
void OpenChestPopup::SetupChestRewards(const std::shared_ptr<POCO::Multiplayer::ChestContent>& chestContent,
                                       const std::string& modelName) {
    RewardQueue.clear();
    MultiplayerRewardQueue.clear();
    _forcedSkipAll = false;
    _finished = false;
    if (chestContent) EnqueueChestReward(chestContent, modelName);
}

void OpenChestPopup::EnqueueChestReward(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content,
                                        const std::string& modelName) {
    MultiplayerRewardQueue.push_back({modelName, content});
}

void OpenChestPopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    BindButtons();
    if (Platform::GameObject* placeholder = ChestItemPropertiesPlaceholder.Get()) {
        Platform::Transform& parent = placeholder->GetTransform();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) Platform::Object::Destroy(parent.GetChild(i)->GetGameObject());
    }
    // Off until the opening ends, so that FinishOpeningPanel does not count it among the active
    // cameras it records.
    if (Platform::Camera* background = BackgroundCamera.Get()) background->SetEnabled(false);
}

void OpenChestPopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    _cameras.clear();
    for (Platform::Camera* camera : Platform::Object::FindObjectsOfType<Platform::Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        // The popup's own cameras are recorded too but stay on; the others go dark until
        // StartClosingPanel enables the whole list again.
        _cameras.emplace_back(camera);
        bool own = false;
        for (const auto& self : SelfCameras) own = own || self.Get() == camera;
        if (!own) camera->SetEnabled(false);
    }
    if (Platform::Camera* background = BackgroundCamera.Get()) background->SetEnabled(true);
    if (!MultiplayerRewardQueue.empty()) {
        SpawnMultiplayerChest();
    } else if (!RewardQueue.empty()) {
        SpawnChest();
    } else {
        // Nothing to show would leave the opener waiting for ever: the popup is done at once.
        Finish();
    }
    _cameraUpdateCoroutine = StartCoroutine(UpdateCamera());
}

// Loads the model, makes an instance and passes its chest card to `setup`, which runs only if the
// popup is still open and not skipped.
void OpenChestPopup::LoadChest(const std::string& modelName, std::function<void(OpenChestItem&)> setup) {
    UI::IUIContent* content = UI::UIContent::Get();
    if (content == nullptr) {
        Platform::Debug::LogError("Chest model '" + modelName + "': no content source");
        return;
    }
    const Platform::ObjectRef<OpenChestPopup> self(this);
    content->LoadTemplate(CHEST_ASSETBUNDLE_PATH, modelName, [self, setup = std::move(setup)](Platform::GameObject* model) {
        OpenChestPopup* popup = self.Get();
        // Closed, skipped past or gone meanwhile: no chest is made.
        if (popup == nullptr || popup->IsDestroyPending() || popup->_closing || popup->_forcedSkipAll || model == nullptr) return;
        Platform::GameObject* instance = Platform::Object::Instantiate(model);
        if (instance == nullptr) return;
        instance->SetActive(true);
        OpenChestItem* chest = instance->GetComponent<OpenChestItem>();
        if (chest == nullptr) {
            Platform::Debug::LogError("Chest model '" + model->Name() + "' has no chest card");
            Platform::Object::Destroy(instance);
            return;
        }
        // Set before `setup` runs, so that CurrentChest already answers with the new chest during
        // it.
        popup->_currentChest = chest;
        setup(*chest);
        chest->MinionFormationDummy = popup->MinionFormationDummy;
    });
}

void OpenChestPopup::SpawnMultiplayerChest() {
    // Kept in a member because the queue entry is popped at once.
    _currentMultiplayerReward = MultiplayerRewardQueue.front();
    MultiplayerRewardQueue.pop_front();
    _isMultiplayerChest = true;
    const Platform::ObjectRef<OpenChestPopup> self(this);
    auto rewards = _currentMultiplayerReward.Rewards;
    LoadChest(_currentMultiplayerReward.ModelPath, [self, rewards](OpenChestItem& chest) {
        // The closing callback outlives this call, so it looks the popup up again when the chest
        // closes.
        chest.SetupMultiplayerChest(*rewards, [self] {
            if (OpenChestPopup* popup = self.Get()) popup->OnClosingChest();
        }, self.Get());
    });
}

void OpenChestPopup::SpawnChest() {
    _currentReward = RewardQueue.front();
    RewardQueue.pop_front();
    const Platform::ObjectRef<OpenChestPopup> self(this);
    LoadChest(_currentReward.BoosterPath, [self](OpenChestItem& chest) {
        // LoadChest has just checked that the popup exists, so it is used directly here. The
        // reward is read when the model arrives; the next spawn, which replaces it, waits for this
        // chest to close.
        chest.SetupChest(self.Get()->_currentReward.Rewards, [self] {
            if (OpenChestPopup* popup = self.Get()) popup->OnClosingChest();
        }, self.Get());
    });
}

// Reads the current chest anew on each pass, so the camera moves on to the next chest by itself.
// With no chest or placeholder it stays where it is.
Platform::Task OpenChestPopup::UpdateCamera() {
    for (;;) {
        OpenChestItem* chest = _currentChest.Get();
        Platform::Transform* camera = ChestCameraTransform.Get();
        Platform::Transform* placeholder = chest != nullptr ? chest->CameraPlaceholder.Get() : nullptr;
        if (camera != nullptr && placeholder != nullptr) {
            camera->SetPosition(placeholder->Position());
            // The half turn is about the placeholder's own vertical axis: a placeholder turned 30
            // degrees gives a camera turned 210, looking back against its forward direction.
            camera->SetRotation(placeholder->Rotation() * Platform::Quaternion::Euler({0.0f, 180.0f, 0.0f}));
        }
        // Hands control back after each pass; without it the endless loop would never return.
        co_yield nullptr;
    }
}

void OpenChestPopup::OnClosingChest() {
    // A chest that closes while the popup itself is closing, or after everything was skipped, must
    // not bring up another.
    if (_closing || _forcedSkipAll) return;
    if (!MultiplayerRewardQueue.empty()) {
        SpawnMultiplayerChest();
    } else if (!RewardQueue.empty()) {
        SpawnChest();
    } else {
        Finish();
    }
}

// Confirms at most once, whether the queues ran out or there was nothing to show.
void OpenChestPopup::Finish() {
    if (_finished) return;
    _finished = true;
    if (!_isMultiplayerChest) Platform::Audio::AudioManager::StopBus("SFX");
    Confirm();
}

void OpenChestPopup::NextButton() {
    if (_forcedSkipAll) return;
    // The chest itself decides what a tap means at its present stage; between chests the tap is
    // dropped.
    if (OpenChestItem* chest = _currentChest.Get()) chest->InputReceived();
}

void OpenChestPopup::SkipAllButton() {
    OpenChestItem* chest = _currentChest.Get();
    // Needs a chest on show, so the button does nothing while the first model is still loading.
    if (_forcedSkipAll || chest == nullptr || _finished) return;
    chest->ForceClose();
    _forcedSkipAll = true;
    // Keeps a later Finish from confirming again, while the skip mark makes LoadChest drop a model
    // still on its way.
    _finished = true;
    Confirm();
    if (!_isMultiplayerChest) Platform::Audio::AudioManager::StopBus("SFX");
}

// The closing mark is set first, so a chest callback or a model arriving from here on starts
// nothing new.
void OpenChestPopup::StartClosingPanel() {
    _closing = true;
    GenericConfirmationPopup::StartClosingPanel();
    if (!_cameraUpdateCoroutine.IsNone()) StopCoroutine(_cameraUpdateCoroutine);
    _cameraUpdateCoroutine = {};
    for (const auto& ref : _cameras) {
        // A camera destroyed while the popup was open gives null and is passed over.
        if (Platform::Camera* camera = ref.Get()) camera->SetEnabled(true);
    }
    if (Platform::Camera* background = BackgroundCamera.Get()) background->SetEnabled(false);
}

}  // namespace Corvane::GUI::Panels
