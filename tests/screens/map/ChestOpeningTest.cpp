// The chest-opening popup: the order of its chests, what the caller's reward becomes, the fragment
// tallies, each chest's states and reveal order, skip-all, the cameras, the sounds of the end, and
// loads that arrive after their popup or card is gone.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "screens/map/chests/IBoosterChests.h"
#include "screens/map/chests/OpenChestIconPrefab.h"
#include "screens/map/chests/OpenChestItem.h"
#include "screens/map/chests/OpenChestItemEffects.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"

namespace {

using Corvane::GUI::Panels::OpenChestIconPrefab;
using Corvane::GUI::Panels::OpenChestItem;
using Corvane::GUI::Panels::OpenChestItemEffects;
using Corvane::GUI::Panels::OpenChestItemProperties;
using Corvane::GUI::Panels::OpenChestPopup;
using Corvane::GUI::Panels::OpenChestState;
using Platform::GameObject;
using Platform::Audio::AudioCall;
using Platform::Audio::AudioManager;

// Booster catalogue for the tests, served through the IBoosterChests::Current slot. It answers
// from a plain table, so a test chooses which ids are known, and it records quest progress instead
// of acting on it.
class FakeBoosterChests : public Corvane::GUI::Panels::IBoosterChests {
public:
    std::map<int, std::string> Paths;
    // Keeps one entry per call, so a single call with 3 can be told from three calls with 1.
    std::vector<int> QuestProgress;
    // An id without an entry gives nullopt, not an empty string. The popup answers that by loading
    // Chest-Default, as booster 9 shows in the first test.
    std::optional<std::string> ChestPrefabPath(int boosterId) const override {
        auto it = Paths.find(boosterId);
        if (it == Paths.end()) return std::nullopt;
        return it->second;
    }
    void UpdateBoosterDailyQuest(int boosters) override { QuestProgress.push_back(boosters); }
};

// With no fragments given, the Fragments optional stays unset instead of holding an empty list.
// Such a booster has nothing to reveal, so its chest closes on the first tap.
std::shared_ptr<POCO::BoosterReward> Booster(int id, std::vector<std::pair<int, int>> fragments = {}) {
    auto b = std::make_shared<POCO::BoosterReward>();
    b->BoosterId = id;
    if (!fragments.empty()) {
        // The optional must hold a list before the loop below can push into it through operator->.
        b->Fragments.emplace();
        for (auto [fid, qty] : fragments) {
            auto f = std::make_shared<POCO::Fragment>();
            f->Id = fid;
            f->Quantity = qty;
            b->Fragments->push_back(f);
        }
    }
    return b;
}

std::shared_ptr<POCO::Multiplayer::UpgradeBox> Box() { return std::make_shared<POCO::Multiplayer::UpgradeBox>(); }

// Shared set-up for the popup tests: held content loading, a fake booster catalogue and five chest
// models. A typical test calls NewPopup, then a Setup method, steps two frames so the popup asks
// for its first model, and calls content.Arrive() to put that chest on screen.
class ChestOpeningTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::UI::UIContent::Install(&content);
        boostersSlot.emplace(Corvane::GUI::Panels::IBoosterChests::Current, &boosters);
        // The journal is static and outlives a test, so sounds and bus stops from an earlier test
        // would be counted here without this.
        AudioManager::ClearJournal();
        // A path with folders. The request made for it ends in just Gold-Chest, so this entry
        // exercises the cut at the last '/', while Plain has nothing to cut.
        boosters.Paths[7] = "boosters/chests/Gold-Chest";
        boosters.Paths[8] = "Plain";
        for (const char* name : {"Gold-Chest", "Plain", "Chest-Default", "Cage-Common", "Offer-Chest"}) {
            content.Templates[name] = ChestModel(name);
        }
    }
    // The base teardown runs while the content and the booster slot are still in place. Both point
    // at members of this fixture, so they have to be withdrawn before the fixture itself is
    // destroyed.
    void TearDown() override {
        EngineFixture::TearDown();
        Corvane::UI::UIContent::Install(nullptr);
        boostersSlot.reset();
    }

    // A dormant chest model: the card and its effects, the two placeholders, an animator and the
    // currency icon and plain view templates.
    GameObject* ChestModel(const std::string& name) {
        GameObject* root = GameObject::Create(name);
        // An inactive template is also left out of FindObjectsOfType. The test that expects to
        // find no OpenChestItem relies on this, because each of the five templates carries one.
        root->SetActive(false);
        Platform::Object::DontDestroyOnLoad(root);
        auto* effects = root->AddComponent<OpenChestItemEffects>();
        effects->Animator = root->AddComponent<Platform::Animator>();
        effects->RareIdleInterval = 1.0f;
        effects->ShakeEffectName = "Shake";
        auto* card = root->AddComponent<OpenChestItem>();
        GameObject* item = GameObject::Create("ItemPlaceholder");
        item->GetTransform().SetParent(&root->GetTransform(), false);
        card->ItemPlaceholder = &item->GetTransform();
        GameObject* camera = GameObject::Create("CameraPlaceholder");
        camera->GetTransform().SetParent(&root->GetTransform(), false);
        // The height of 2 is what the camera test later expects of the chest camera after it has
        // moved to this placeholder.
        camera->GetTransform().SetLocalPosition({0.0f, 2.0f, -3.0f});
        card->CameraPlaceholder = &camera->GetTransform();
        GameObject* icon = GameObject::Create("CurrencyIcon");
        icon->GetTransform().SetParent(&root->GetTransform(), false);
        icon->SetActive(false);
        auto* iconPrefab = icon->AddComponent<OpenChestIconPrefab>();
        iconPrefab->ItemIcon = icon->AddComponent<Platform::UI::Sprite>();
        // The icon and the view below are inactive children used as templates. What the card shows
        // is made from them, so a test must look at CurrentObject and CurrentProperties, not at
        // these.
        card->CurrencyIconPrefab = icon;
        GameObject* view = GameObject::Create("CurrencyView");
        view->GetTransform().SetParent(&root->GetTransform(), false);
        view->SetActive(false);
        view->AddComponent<OpenChestItemProperties>();
        card->CurrencyPropertiesPrefab = view;
        return root;
    }

    // Builds a popup with its placeholder, cameras and callback wired, then starts its opening.
    // The caller still has to call one of the Setup methods before stepping, or the popup finds
    // nothing queued.
    OpenChestPopup* NewPopup() {
        GameObject* object = GameObject::Create("OpenChestPopup");
        auto* popup = object->AddComponent<OpenChestPopup>();
        GameObject* placeholder = GameObject::Create("Properties");
        placeholder->GetTransform().SetParent(&object->GetTransform(), false);
        popup->ChestItemPropertiesPlaceholder = placeholder;
        GameObject* camera = GameObject::Create("ChestCamera");
        camera->GetTransform().SetParent(&object->GetTransform(), false);
        popup->ChestCameraTransform = &camera->GetTransform();
        // The popup leaves its own cameras on while it turns the others off, so the chest camera
        // has to be in this list.
        popup->SelfCameras.emplace_back(camera->AddComponent<Platform::Camera>());
        popup->BackgroundCamera = GameObject::Create("Background")->AddComponent<Platform::Camera>();
        // Each confirmation adds an entry. Comparing reports with a one-element vector therefore
        // proves both that the popup confirmed and that it did so once.
        popup->Callback = [this](bool confirmed, Corvane::UI::GenericConfirmationPopup*) { reports.push_back(confirmed); };
        popup->StartOpeningPanel();
        return popup;
    }
    // A chest of 10 gold that has fallen, been tapped and reached its properties event.
    OpenChestItem* GoldChestShowingItsProperties(OpenChestPopup*& popup) {
        // The popup comes back through the reference parameter because callers need it as well as
        // the chest. The reward can be a local, as the popup goes on working after this function
        // returns.
        POCO::RewardInfo reward;
        reward.SoftCurrency = 10;
        popup = NewPopup();
        popup->SetupOfferRewards(1, "Offer-Chest", reward);
        Step(2);
        // There is no current chest until the held load is delivered, so this must come before
        // CurrentChest().
        content.Arrive();
        OpenChestItem* chest = popup->CurrentChest();
        // EndFall and ShowProperties are called by hand where an animation would fire them, which
        // fixes the order fall, tap, properties without depending on clip lengths.
        chest->Effects()->EndFall();
        chest->InputReceived();
        chest->Effects()->ShowProperties();
        return chest;
    }
    // Opened with a reward: the opening finishes in the next frame and the first model arrives.
    OpenChestPopup* Open(POCO::RewardInfo& reward) {
        OpenChestPopup* popup = NewPopup();
        // Setup takes the caller's reward itself and may write to it, as it does when it merges
        // upgrade boxes, so the helper passes on the reference and not a copy.
        popup->SetupBoosterRewards(reward);
        Step(2);
        content.Arrive();
        return popup;
    }
    // The chest on screen taps through to its end and the next model arrives.
    void TapThroughChest(OpenChestPopup* popup) {
        // The number of taps depends on the contents: an empty chest closes on the first, while
        // each reward takes one tap to reveal and one to finish its view. The limit of 20 turns a
        // chest that never closes into a failed expectation instead of a hang.
        for (int i = 0; i < 20 && popup->CurrentChest() != nullptr &&
                        popup->CurrentChest()->Effects()->State() != OpenChestState::Closing;
             ++i) {
            popup->NextButton();
        }
        // The closing chest needs these frames to shrink away before the popup asks for the next
        // model. Calling Arrive earlier would find no load to deliver.
        Step(20);
        content.Arrive();
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const AudioCall& call : AudioManager::Journal()) {
            // Refused plays count too, so a test sees which sounds were requested even when the
            // audio manager declined to play them.
            if (call.Op == AudioCall::Kind::Play2D || call.Op == AudioCall::Kind::PlayRefused) names.push_back(call.Name);
        }
        return names;
    }
    int BusStops(const std::string& bus) const {
        int n = 0;
        for (const AudioCall& call : AudioManager::JournalOf(AudioCall::Kind::BusStop)) n += call.Name == bus ? 1 : 0;
        return n;
    }

    // Holds each load until Arrive() is called. That lets a test destroy or close the popup
    // between the request and the arrival.
    TestSupport::HeldTemplateContent content;
    FakeBoosterChests boosters;
    // Optional, so the slot is taken in SetUp and given back in TearDown rather than following the
    // fixture's construction and destruction.
    std::optional<Corvane::Util::ScopedSlot<Corvane::GUI::Panels::IBoosterChests*>> boostersSlot;
    std::vector<bool> reports;
};

TEST_F(ChestOpeningTest, CagesComeFirstThenOneChestPerBoosterByItsModelName) {
    // Boosters 7 (a path a/b/c), 8 (no '/') and 9 (not in the catalogue: the default chest, contents
    // still shown), and one player-against-player chest content.
    POCO::RewardInfo reward;
    // The boosters are set before the player-against-player content, yet the cage is expected
    // first, so the order comes from the popup and not from the reward.
    reward.BoosterReward.emplace({Booster(7), Booster(8), Booster(9)});
    reward.MultiplayerChests.emplace({std::make_shared<POCO::Multiplayer::ChestContent>()});
    OpenChestPopup* popup = Open(reward);
    // One cage and three boosters make four chests. The last pass ends the popup, which is why a
    // report is expected afterwards.
    for (int chest = 0; chest < 4; ++chest) TapThroughChest(popup);
    EXPECT_EQ(content.Asked, (std::vector<std::string>{"popups/openchest/Cage-Common", "popups/openchest/Gold-Chest",
                                                       "popups/openchest/Plain", "popups/openchest/Chest-Default"}));
    // One call carrying the number of boosters: 3 for boosters 7, 8 and 9, with the cage not
    // counted.
    EXPECT_EQ(boosters.QuestProgress, std::vector<int>{3});
    EXPECT_EQ(reports, std::vector<bool>{true});
    // Still true although the last three chests shown were booster chests, so it describes the
    // whole popup and not the current chest.
    EXPECT_TRUE(popup->IsMultiplayerChest());
    // A popup that showed a cage leaves the "SFX" bus playing.
    EXPECT_EQ(BusStops("SFX"), 0);
}

TEST_F(ChestOpeningTest, UpgradeBoxesJoinTheFirstChestContentOfTheCallersReward) {
    struct Case {
        const char* name;
        int contents;
    };
    // With no content the popup has to create one to hold the boxes. With two it must add them to
    // the first and leave the second as it was.
    for (const Case& c : {Case{"no chest content", 0}, Case{"two chest contents", 2}}) {
        SCOPED_TRACE(c.name);
        POCO::RewardInfo reward;
        // The lists below compare shared pointers, so they check that these very boxes were moved
        // across, and in which order, not merely that equal ones exist.
        auto own = Box();
        auto extra1 = Box();
        auto extra2 = Box();
        if (c.contents > 0) {
            reward.MultiplayerChests.emplace();
            for (int i = 0; i < c.contents; ++i) {
                auto content = std::make_shared<POCO::Multiplayer::ChestContent>();
                content->UpgradeBoxes.emplace({own});
                reward.MultiplayerChests->push_back(content);
            }
        }
        reward.UpgradeBoxes.emplace({extra1, extra2});
        OpenChestPopup* popup = NewPopup();
        popup->SetupBoosterRewards(reward);
        ASSERT_TRUE(reward.MultiplayerChests.has_value());
        // max(1, 0) is 1, the content that setup created in the caller's reward; max(1, 2) is 2,
        // so no extra content is added when some already exist.
        ASSERT_EQ(reward.MultiplayerChests->size(), static_cast<std::size_t>(std::max(1, c.contents)));
        const auto& firstBoxes = *reward.MultiplayerChests->front()->UpgradeBoxes;
        if (c.contents == 0) {
            EXPECT_EQ(firstBoxes, (std::vector<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>{extra1, extra2}));
            // The created content has its other lists present rather than unset, just as its boxes
            // are.
            EXPECT_TRUE(reward.MultiplayerChests->front()->Minions.has_value());
            EXPECT_TRUE(reward.MultiplayerChests->front()->Formations.has_value());
        } else {
            EXPECT_EQ(firstBoxes, (std::vector<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>{own, extra1, extra2}));
            // Still holds just its own box: extra1 and extra2 went to the front content alone.
            EXPECT_EQ(reward.MultiplayerChests->at(1)->UpgradeBoxes->size(), 1u);
        }
        // The queue has one entry per chest content. Loose upgrade boxes join an existing entry
        // and get no chest of their own.
        EXPECT_EQ(popup->MultiplayerRewardQueue.size(), static_cast<std::size_t>(std::max(1, c.contents)));
        EXPECT_EQ(popup->MultiplayerRewardQueue.front().ModelPath, "Cage-Common");
        EXPECT_TRUE(boosters.QuestProgress.empty());
        // Destroyed at once so that the next case starts without this popup, and while the reward
        // it was given is still alive.
        Platform::Object::DestroyImmediate(popup->GetGameObject());
    }
}

TEST_F(ChestOpeningTest, FragmentTalliesSumEveryBoosterAndTheRewardsOwnList) {
    POCO::RewardInfo reward;
    reward.BoosterReward.emplace({Booster(7, {{40, 2}, {41, 1}}), Booster(8, {{40, 3}})});
    auto own = std::make_shared<POCO::Fragment>();
    own->Id = 40;
    own->Quantity = 5;
    reward.Fragments.emplace({own});
    OpenChestPopup* popup = NewPopup();
    popup->SetupBoosterRewards(reward);
    // Fragment 40 adds up across all three sources: 2 from booster 7, 3 from booster 8 and 5 from
    // the reward's own list make 10. Fragment 41 appears once. No frame is stepped, so the totals
    // are ready as soon as setup returns.
    EXPECT_EQ(popup->TotalFragmentsInRewardInfoById, (std::map<int, int>{{40, 10}, {41, 1}}));
    // The awarded tally starts with the same ids at zero, so each total has a matching entry
    // before any chest opens.
    EXPECT_EQ(popup->FragmentsAwardedById, (std::map<int, int>{{40, 0}, {41, 0}}));
}

TEST_F(ChestOpeningTest, AnOfferShowsItsOwnChestWithItsCurrenciesBeforeItsBoosters) {
    POCO::RewardInfo reward;
    reward.SoftCurrency = 100;
    reward.HardCurrency = 5;
    reward.Experience = 20;
    reward.BoosterReward.emplace({Booster(8)});
    OpenChestPopup* popup = NewPopup();
    popup->SetupOfferRewards(55, "Offer-Chest", reward);
    // The currencies share a single entry under the offer's own chest, and the booster gets a
    // second one, which makes 2 and not 4.
    ASSERT_EQ(popup->RewardQueue.size(), 2u);
    EXPECT_EQ(popup->RewardQueue[0].BoosterPath, "Offer-Chest");
    EXPECT_EQ(popup->RewardQueue[0].Rewards.ReferenceId, 55);
    EXPECT_EQ(popup->RewardQueue[0].Rewards.SoftCurrency, 100);
    EXPECT_EQ(popup->RewardQueue[1].BoosterPath, "Plain");
    EXPECT_EQ(popup->RewardQueue[1].Rewards.ReferenceId, 8);
    // Zero here shows that the 100 gold stays with the offer chest and is not paid out again with
    // the booster.
    EXPECT_EQ(popup->RewardQueue[1].Rewards.SoftCurrency, 0);
}

TEST_F(ChestOpeningTest, ACurrencyChestRevealsRubiesThenGoldThenExperienceAndEndsThePopup) {
    POCO::RewardInfo reward;
    reward.SoftCurrency = 100;
    reward.HardCurrency = 5;
    reward.Experience = 20;
    OpenChestPopup* popup = NewPopup();
    popup->SetupOfferRewards(1, "Offer-Chest", reward);
    Step(2);
    content.Arrive();
    OpenChestItem* chest = popup->CurrentChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->Effects()->State(), OpenChestState::Falling);
    std::vector<std::string> pictures;
    // Each pass is two taps: the first brings out the next reward, the second finishes its view
    // and leaves the chest Open. Three currencies use six taps, and the seventh, after the loop,
    // finds nothing left and closes the chest.
    for (int tap = 0; tap < 3; ++tap) {
        popup->NextButton();
        ASSERT_NE(chest->CurrentObject(), nullptr);
        pictures.push_back(chest->CurrentObject()->GetComponent<OpenChestIconPrefab>()->ItemIcon->SpriteName);
        popup->NextButton();  // shows the view at once
        EXPECT_EQ(chest->Effects()->State(), OpenChestState::Open);
        ASSERT_NE(chest->CurrentProperties(), nullptr);
        EXPECT_TRUE(chest->CurrentProperties()->AnimationFinished());
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"RUBY", "GOLD", "XP"}));
    EXPECT_TRUE(reports.empty());
    popup->NextButton();
    EXPECT_EQ(chest->Effects()->State(), OpenChestState::Closing);
    // The report arrives with the closing tap itself, before the chest has shrunk away.
    EXPECT_EQ(reports, std::vector<bool>{true});
    // Booster and offer chests only: the "SFX" bus is stopped at the end.
    EXPECT_EQ(BusStops("SFX"), 1);
    // The raw chest pointer dangles once the model is destroyed. This reference reads as null
    // then, so it has to be taken before the frames are stepped.
    const Platform::ObjectRef<GameObject> model(chest->GetGameObject());
    Step(20);
    EXPECT_EQ(model.Get(), nullptr);
}

TEST_F(ChestOpeningTest, ATapMovesTheChestByItsState) {
    struct Case {
        const char* name;
        std::function<void(OpenChestItemEffects&)> before;
        OpenChestState afterTap;
        bool idleEffectRuns;
    };
    const std::vector<Case> cases = {
        {"during the fall: straight to the opening, no idle", [](OpenChestItemEffects&) {}, OpenChestState::Opening, false},
        {"after the fall's end: open", [](OpenChestItemEffects& e) { e.EndFall(); }, OpenChestState::Opening, false},
        {"during the opening: open at once",
         [](OpenChestItemEffects& e) {
             // The first call takes the falling chest to Opening, so the tap under test arrives in
             // the middle of the opening.
             e.NextState();
         },
         OpenChestState::Open, false},
        {"when open: the next reward",
         [](OpenChestItemEffects& e) {
             // Tap, then end of the opening: the chest is Open with one reward shown and one still
             // waiting.
             e.NextState();
             e.EndOpen();
         },
         OpenChestState::FastOpen, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        POCO::RewardInfo reward;
        // Two rewards are needed for the last case. With a single one, a tap on the open chest
        // would close it instead of going to FastOpen.
        reward.SoftCurrency = 10;
        reward.HardCurrency = 1;
        OpenChestPopup* popup = NewPopup();
        popup->SetupOfferRewards(1, "Offer-Chest", reward);
        Step(2);
        content.Arrive();
        OpenChestItemEffects& effects = *popup->CurrentChest()->Effects();
        c.before(effects);
        effects.NextState();
        EXPECT_EQ(effects.State(), c.afterTap);
        // The chest goes first because it is reached through the popup, which is destroyed on the
        // next line.
        Platform::Object::DestroyImmediate(popup->CurrentChest()->GetGameObject());
        Platform::Object::DestroyImmediate(popup->GetGameObject());
    }
}

TEST_F(ChestOpeningTest, ThePropertiesEventShowsOneViewAndALaterTapKeepsIt) {
    OpenChestPopup* popup = nullptr;
    OpenChestItem* chest = GoldChestShowingItsProperties(popup);
    OpenChestItemProperties* shown = chest->CurrentProperties();
    ASSERT_NE(shown, nullptr);
    // The view must still be animating here, otherwise the tap below would move on to the next
    // step instead of finishing this view.
    EXPECT_FALSE(shown->AnimationFinished());
    chest->InputReceived();
    EXPECT_EQ(chest->CurrentProperties(), shown);
    // One child proves that the tap finished the existing view and did not add a second one beside
    // it.
    EXPECT_EQ(popup->ChestItemPropertiesPlaceholder->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(chest->Effects()->State(), OpenChestState::Open);
}

TEST_F(ChestOpeningTest, AnEmptyChestReportsOnTheFirstTapAndShrinksWithoutOpening) {
    POCO::RewardInfo reward;
    reward.BoosterReward.emplace({Booster(8)});
    OpenChestPopup* popup = Open(reward);
    OpenChestItem* chest = popup->CurrentChest();
    ASSERT_NE(chest, nullptr);
    const Platform::ObjectRef<GameObject> model(chest->GetGameObject());
    // The chest is still falling and has no contents, so this tap skips Opening and Open and goes
    // straight to Closing.
    popup->NextButton();
    EXPECT_EQ(chest->Effects()->State(), OpenChestState::Closing);
    EXPECT_EQ(reports, std::vector<bool>{true});
    Step(20);
    EXPECT_EQ(model.Get(), nullptr);
}

TEST_F(ChestOpeningTest, SkipAllConfirmsOnceAndShowsNoMoreChests) {
    POCO::RewardInfo reward;
    reward.BoosterReward.emplace({Booster(7), Booster(8)});
    OpenChestPopup* popup = Open(reward);
    OpenChestItem* chest = popup->CurrentChest();
    ASSERT_NE(chest, nullptr);
    popup->SkipAllButton();
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(chest->Effects()->State(), OpenChestState::Closing);
    // Both presses come after the popup has confirmed. They must neither report again nor bring up
    // the chest for booster 8.
    popup->SkipAllButton();
    popup->NextButton();
    Step(20);
    content.Arrive();
    EXPECT_EQ(reports, std::vector<bool>{true});
    // Only the model for booster 7 was ever requested; after a skip the remaining queue is not
    // loaded.
    EXPECT_EQ(content.Asked.size(), 1u);
    EXPECT_EQ(popup->CurrentChest(), nullptr);
    EXPECT_EQ(BusStops("SFX"), 1);
}

TEST_F(ChestOpeningTest, SkipAllWithNoChestOnScreenDoesNothing) {
    POCO::RewardInfo reward;
    reward.BoosterReward.emplace({Booster(7)});
    OpenChestPopup* popup = NewPopup();
    popup->SetupBoosterRewards(reward);
    Step(2);  // the model is still loading
    popup->SkipAllButton();
    EXPECT_TRUE(reports.empty());
    // The ignored press must not have closed the popup or dropped the load: the chest still
    // appears when its model arrives.
    content.Arrive();
    EXPECT_NE(popup->CurrentChest(), nullptr);
}

TEST_F(ChestOpeningTest, APopupWithNothingQueuedConfirmsInsteadOfWaitingForEver) {
    POCO::RewardInfo reward;
    OpenChestPopup* popup = NewPopup();
    popup->SetupBoosterRewards(reward);
    Step(2);
    // With an empty queue no chest will ever come to be tapped, so the popup confirms by itself
    // once its opening has finished.
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(content.Asked.empty());
    (void)popup;
}

TEST_F(ChestOpeningTest, ClosingRestoresExactlyTheCamerasThatWereOn) {
    auto* on = GameObject::Create("Main")->AddComponent<Platform::Camera>();
    auto* off = GameObject::Create("Spare")->AddComponent<Platform::Camera>();
    // Switched off before the popup opens, so closing must restore a remembered state. Turning
    // every camera on would fail here.
    off->SetEnabled(false);
    POCO::RewardInfo reward;
    reward.BoosterReward.emplace({Booster(7)});
    OpenChestPopup* popup = Open(reward);
    EXPECT_FALSE(on->Enabled());
    EXPECT_TRUE(popup->SelfCameras.front()->Enabled());
    EXPECT_TRUE(popup->BackgroundCamera->Enabled());
    // The chest camera looks back at the chest from its placeholder.
    Step(1);
    EXPECT_NEAR(popup->ChestCameraTransform->Position().y, 2.0f, 1e-4f);
    popup->StartClosingPanel();
    EXPECT_TRUE(on->Enabled());
    EXPECT_FALSE(off->Enabled());
    EXPECT_FALSE(popup->BackgroundCamera->Enabled());
}

TEST_F(ChestOpeningTest, CageSoundsMarkTheFallTheFirstRewardAndEveryLaterOne) {
    auto cage = std::make_shared<POCO::Multiplayer::ChestContent>();
    // Two formations and one upgrade box give three rewards, enough to tell the first reward's
    // sound from the later ones.
    cage->Formations.emplace({std::make_shared<POCO::Multiplayer::Formation>(), std::make_shared<POCO::Multiplayer::Formation>()});
    cage->UpgradeBoxes.emplace({Box()});
    OpenChestPopup* popup = NewPopup();
    popup->SetupChestRewards(cage, "Cage-Common");
    Step(2);
    content.Arrive();
    ASSERT_NE(popup->CurrentChest(), nullptr);
    // Drops the fall sound played on arrival, which the next test checks, so the list below starts
    // with the opening.
    AudioManager::ClearJournal();
    popup->CurrentChest()->Effects()->EndFall();
    popup->NextButton();  // opens: first reward
    popup->NextButton();  // shown at once
    popup->NextButton();  // second
    popup->NextButton();
    popup->NextButton();  // third
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"MultChestOpen", "MultChestItemPass", "MultChestItemPass"}));
    // The third reward has left the queue although its view is not finished yet: rewards are taken
    // when revealed, not when fully shown.
    EXPECT_EQ(popup->CurrentChest()->RewardsQueue().size(), 0u);
}

TEST_F(ChestOpeningTest, ACageArrivalPlaysItsFallSound) {
    auto cage = std::make_shared<POCO::Multiplayer::ChestContent>();
    OpenChestPopup* popup = NewPopup();
    popup->SetupChestRewards(cage, "Cage-Common");
    Step(2);
    content.Arrive();
    const auto sounds = Sounds();
    // Searches for the sound instead of comparing the whole list, since other sounds may be in the
    // journal by now. An empty cage is enough because the sound belongs to the arrival and not to
    // a reward.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "MultChestFall"), sounds.end());
}

TEST_F(ChestOpeningTest, AModelArrivingAfterItsPopupIsGoneMakesNoChest) {
    POCO::RewardInfo reward;
    reward.BoosterReward.emplace({Booster(7)});
    OpenChestPopup* popup = NewPopup();
    popup->SetupBoosterRewards(reward);
    Step(2);
    // Confirms that a load really is outstanding. Without one, Arrive would do nothing and the
    // test would pass without proving anything.
    ASSERT_EQ(content.PendingCount(), 1u);
    Platform::Object::DestroyImmediate(popup->GetGameObject());
    content.Arrive();
    EXPECT_TRUE(Platform::Object::FindObjectsOfType<OpenChestItem>().empty());
}

TEST_F(ChestOpeningTest, AModelArrivingAfterThePopupStartedClosingMakesNoChest) {
    POCO::RewardInfo reward;
    reward.BoosterReward.emplace({Booster(7)});
    OpenChestPopup* popup = NewPopup();
    popup->SetupBoosterRewards(reward);
    Step(2);
    // Unlike the test above, the popup object still exists here, so checking that it is alive is
    // not enough: the arrival must also respect that it is closing.
    popup->StartClosingPanel();
    content.Arrive();
    EXPECT_EQ(popup->CurrentChest(), nullptr);
}

TEST_F(ChestOpeningTest, AChestGoneWhileItsViewOpensLeavesTheViewToCloseAlone) {
    OpenChestPopup* popup = nullptr;
    OpenChestItem* chest = GoldChestShowingItsProperties(popup);
    ASSERT_NE(chest->CurrentProperties(), nullptr);
    // The view hangs under the popup's placeholder and not under the chest, so it survives this
    // and has to finish and remove itself with no chest to drive it.
    Platform::Object::DestroyImmediate(chest->GetGameObject());
    Step(30);
    EXPECT_EQ(popup->ChestItemPropertiesPlaceholder->GetTransform().ChildCount(), 0u);
}

TEST(ChestIconTest, RevealSoundsFollowTheRarity) {
    using R = Corvane::Units::Items::ItemRarity;
    // Neighbouring rarities share a sound. Arcane and the out-of-list value 42 yield nullopt, so a
    // rarity without a sound is reported as such and does not fall back to another one.
    const std::vector<std::pair<R, std::optional<std::string>>> cases = {
        {R::Common, "Item1-commonUncommon"}, {R::Uncommon, "Item1-commonUncommon"}, {R::Rare, "Item2-rareEpic"},
        {R::Epic, "Item2-rareEpic"},         {R::Legendary, "Item3-legendary"},     {R::Mythical, "Item4-mythical"},
        {R::Heirloom, "Item5-heirloom"},     {R::Arcane, std::nullopt},             {static_cast<R>(42), std::nullopt},
    };
    for (const auto& [rarity, sound] : cases) {
        SCOPED_TRACE(static_cast<int>(rarity));
        EXPECT_EQ(OpenChestIconPrefab::SoundForRarity(rarity), sound);
    }
}

// The icon tests need engine objects but no popup, content or booster catalogue, so they use the
// bare engine fixture.
class ChestIconFixture : public TestSupport::EngineFixture {};

TEST_F(ChestIconFixture, CurrenciesShowTheirPictureOnTheItemFrameAndOtherKindsOnlyLog) {
    struct Case {
        Corvane::Players::CurrencyType type;
        const char* sprite;
    };
    for (const Case& c : {Case{Corvane::Players::CurrencyType::Soft, "GOLD"}, Case{Corvane::Players::CurrencyType::Hard, "RUBY"},
                          Case{Corvane::Players::CurrencyType::Experience, "XP"}, Case{Corvane::Players::CurrencyType::VipPoints, ""}}) {
        SCOPED_TRACE(c.sprite);
        // The log is shared between cases, so it is emptied to make sure the message found below
        // was written by this Setup call.
        Platform::LogSink::Clear();
        GameObject* object = GameObject::Create("Icon");
        auto* icon = object->AddComponent<OpenChestIconPrefab>();
        icon->ItemIcon = object->AddComponent<Platform::UI::Sprite>();
        icon->MineralFrame = GameObject::Create("MineralFrame");
        icon->ItemFrame = GameObject::Create("ItemFrame");
        icon->Setup(c.type);
        EXPECT_EQ(icon->ItemIcon->SpriteName, c.sprite);
        // An empty sprite name in the table marks the currency without a picture. Setup then logs
        // and leaves the rest alone: no sound is chosen and the mineral frame keeps the active
        // state it was created with.
        if (std::string(c.sprite).empty()) {
            EXPECT_TRUE(Platform::LogSink::Contains("The currency: 'VipPoints' has no icon!"));
            EXPECT_TRUE(icon->SoundName().empty());
            EXPECT_TRUE(icon->MineralFrame->ActiveSelf());
        } else {
            // Currencies reveal with the same sound as common and uncommon items.
            EXPECT_EQ(icon->SoundName(), "Item1-commonUncommon");
            EXPECT_FALSE(icon->MineralFrame->ActiveSelf());
            EXPECT_TRUE(icon->ItemFrame->ActiveSelf());
        }
    }
}

}  // namespace
