// The chest-opening popups as the results panels open them: the game's own templates of
// "popups/openchest" through the popup handler, tapped through by the touch driver, and the openings
// that cannot happen (no template, blocked popups, a handler gone before the template).

#include <gtest/gtest.h>

#include <type_traits>

#include "screens/map/chests/OpenChestItemAccessoryProperties.h"
#include "screens/map/chests/OpenChestItemFragmentProperties.h"
#include "screens/map/chests/OpenChestItemMineralFragmentProperties.h"
#include "screens/map/chests/OpenChestItemMineralProperties.h"

#include <memory>
#include <string>
#include <vector>

#include "app/popups/IMultiplayerChestCards.h"
#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "game/MultiplayerTemplateTypes.h"
#include "platform/animation/AnimatorTemplateType.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/ui/TouchDriver.h"
#include "platform/ui/UITemplateTypes.h"
#include "screens/map/chests/ChestOpeningPopups.h"
#include "screens/map/chests/ChestTemplateTypes.h"
#include "screens/map/chests/OpenChestItem.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/ui/FormationRenderer.h"
#include "pvp/ui/MinionDescription.h"
#include "pvp/ui/MultiplayerChestCards.h"
#include "pvp/ui/UpgradeRenderer.h"
#include "screens/map/chests/OpenChestItemMultiplayerProperties.h"
#include "game/EffectTemplateTypes.h"
#include "screens/map/chests/OpenChestItemEffects.h"
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"
#include "support/SceneTimerService.h"
#include "ui/PopupHandler.h"
#include "ui/UITemplateTypes.h"

namespace {

using Corvane::GUI::Panels::ChestOpeningPopups;
using Corvane::GUI::Panels::OpenChestItem;
using Corvane::GUI::Panels::OpenChestPopup;
using Platform::GameObject;

// Plays whole chest openings against the shipped templates, with the test deciding when each
// template arrives. SetUp loads the templates and hands inactive instances to a held content,
// which notes each request and answers only on Arrive. An opening therefore runs as a loop: open
// through ChestOpeningPopups, let the popup arrive, then alternate Arrive, taps and Step while the
// popup asks for one chest after another. The callback given at opening counts into closed, and
// the tests expect it to run exactly once, however the popup ends.
class ChestOpeningPopupsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The registrations come before the loads below, which build the components that the
        // templates name.
        Platform::AnimatorTemplateType::Register();
        Platform::UI::UITemplateTypes::Register();
        Corvane::UI::UITemplateTypes::Register();
        Corvane::GUI::Panels::ChestTemplateTypes::Register();
        // The chests' falling dust, glows and opening burst.
        Corvane::Game::EffectTemplateTypes::Register();
        // The cages' prize cards and panels are the player-against-player screens' types.
        Corvane::Multiplayer::MultiplayerChestCards::RegisterTemplateTypes();
        for (const char* name : {"OpenChestPopup", "Chest-Default", "Cage-Common", "Cage-Epic"}) {
            auto loaded = Platform::SceneTemplate::Load("bundles/popups/openchest", name);
            // A template that cannot be loaded ends the setup here with the loader's own message.
            ASSERT_TRUE(loaded) << loaded.Error;
            // Holds the template assets until after the engine has gone down.
            kept.push_back(loaded.Asset);
            GameObject* instance = loaded.Asset->Instantiate(nullptr);
            // This instance is the master handed out as the template, so it must not run in the
            // scene itself.
            instance->SetActive(false);
            content.Templates[name] = instance;
        }
        // Installed before the handler exists and before any opening, so every template request
        // goes to the held content.
        Corvane::UI::UIContent::Install(&content);
        handler = GameObject::Create("Popups")->AddComponent<Corvane::UI::PopupHandler>();
    }
    void TearDown() override {
        Corvane::Util::Alias::Release();
        // The engine goes down while the content and the template assets are still there for its
        // objects. Only then are the content, a member of this fixture, the assets and the type
        // registry let go.
        EngineFixture::TearDown();
        Corvane::UI::UIContent::Install(nullptr);
        kept.clear();
        Platform::ComponentTypeRegistry::Release();
    }
    static std::shared_ptr<POCO::Item> Item(int id) {
        auto item = std::make_shared<POCO::Item>();
        item->Id = id;
        return item;
    }
    // A reward worth three chests: boosters 3 and 4 with one item each, and a cage with a single
    // formation.
    std::shared_ptr<POCO::RewardInfo> TwoBoostersAndACage() {
        auto reward = std::make_shared<POCO::RewardInfo>();
        reward->BoosterReward.emplace();
        for (int id : {3, 4}) {
            auto booster = std::make_shared<POCO::BoosterReward>();
            booster->BoosterId = id;
            // Booster 3 holds item 103 and booster 4 holds item 104, so no id is used twice.
            booster->Items.emplace({Item(100 + id)});
            reward->BoosterReward->push_back(booster);
        }
        auto cage = std::make_shared<POCO::Multiplayer::ChestContent>();
        cage->Formations.emplace({std::make_shared<POCO::Multiplayer::Formation>()});
        reward->MultiplayerChests.emplace({cage});
        return reward;
    }
    // Null when no popup is open and also when the open one is of another kind. It asks the
    // handler each time, because the popup can go away between two frames.
    OpenChestPopup* Popup() const { return dynamic_cast<OpenChestPopup*>(handler->CurrentPopup()); }

public:
    // Public because the case lambdas below reach these through a plain ChestOpeningPopupsTest
    // reference, and a TEST_F body, being a derived class, may not use protected members that way.
    TestSupport::HeldTemplateContent content;
    std::vector<std::shared_ptr<Platform::SceneTemplate>> kept;
    Corvane::UI::PopupHandler* handler = nullptr;
    ChestOpeningPopups chests;
    // How often the opener was told to go on.
    int closed = 0;
};

TEST_F(ChestOpeningPopupsTest, TheTouchDriverTapsThroughEveryChestAndThePopupClosesOnce) {
    chests.OpenChestOpeningPopup(TwoBoostersAndACage(), [this] { ++closed; });
    // The opening has only asked for the popup's template so far; the popup exists once this
    // answer is in.
    content.Arrive();
    ASSERT_NE(Popup(), nullptr);
    // Kept for the whole loop, but tapped only while Popup() still returns the popup.
    GameObject* next = Popup()->NextButtonBehaviour->GetGameObject();
    EXPECT_FALSE(Popup()->NextButtonBehaviour->LongPress);
    std::vector<int> chestsSeen;
    // The bound turns a popup that gets stuck into a failed check on closed, where an open loop
    // would hang.
    for (int frame = 0; frame < 3000 && closed == 0; ++frame) {
        // Needed in every frame, since each chest's template is asked for only when its turn
        // comes.
        content.Arrive();
        if (OpenChestPopup* popup = Popup(); popup != nullptr && popup->CurrentChest() != nullptr) {
            const int id = popup->CurrentChest()->GetGameObject()->GetInstanceID();
            // Told apart by instance and not by name, because both boosters use Chest-Default.
            // Comparing with the last id alone is enough, as the chests come one after another.
            if (chestsSeen.empty() || chestsSeen.back() != id) chestsSeen.push_back(id);
            // A tap every 20 frames leaves the animations some time to run between two taps.
            if (frame % 20 == 0 && next != nullptr) Platform::UI::TouchDriver::Tap(next);
        }
        Step(1);
    }
    EXPECT_EQ(closed, 1);
    // The cage comes before the boosters, and Chest-Default is asked for once for each of its two
    // chests.
    EXPECT_EQ(content.Asked, (std::vector<std::string>{"popups/openchest/OpenChestPopup", "popups/openchest/Cage-Common",
                                                       "popups/openchest/Chest-Default", "popups/openchest/Chest-Default"}));
    EXPECT_EQ(chestsSeen.size(), 3u);
    // Gives the closed popup time to leave the handler, and gives a second callback, if there were
    // one, time to be counted.
    Step(60);
    EXPECT_EQ(handler->CurrentPopup(), nullptr);
    EXPECT_EQ(closed, 1);
}

// Each shipped chest glows while it waits to be opened (its idle loop), and the glow goes as it opens
// (the loop stopped, its object hidden half a second after its last particle), while its opening
// burst plays.
TEST_F(ChestOpeningPopupsTest, AShippedChestGlowsWhileItWaitsAndItsGlowGoesAsItOpens) {
    using Corvane::GUI::Panels::OpenChestItemEffects;
    using Corvane::GUI::Panels::OpenChestState;
    // The lair's timers, which end the particles of a chest's effects.
    struct Timers {
        // Tied to a scope because a failed ASSERT returns from the test early, and the service has
        // to be stopped then too.
        Timers() { TestSupport::SceneTimerService::Start(); }
        ~Timers() { TestSupport::SceneTimerService::Stop(); }
    } timers;
    chests.OpenChestOpeningPopup(TwoBoostersAndACage(), [this] { ++closed; });
    content.Arrive();
    ASSERT_NE(Popup(), nullptr);
    OpenChestItemEffects* effects = nullptr;
    // Waits for the state and not for a fixed number of frames, since the chest must first arrive
    // and then fall.
    for (int frame = 0; frame < 600 && (effects == nullptr || effects->State() != OpenChestState::Idle); ++frame) {
        content.Arrive();
        Step(1);
        OpenChestItem* chest = Popup() != nullptr ? Popup()->CurrentChest() : nullptr;
        // Looked up again in each frame, because there is no chest until its template has come.
        effects = chest != nullptr ? chest->GetGameObject()->GetComponent<OpenChestItemEffects>() : nullptr;
    }
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->State(), OpenChestState::Idle) << "the chest has fallen";
    GameObject* glow = effects->IdleEffect.Get() != nullptr ? effects->IdleEffect->GetGameObject() : nullptr;
    ASSERT_NE(glow, nullptr) << "the shipped chest names its idle glow";
    ASSERT_NE(effects->OpeningEffect.Get(), nullptr);
    // Still glowing after this wait, so the glow is a loop and not a single burst that would have
    // died out.
    Step(60);
    EXPECT_TRUE(glow->ActiveInHierarchy()) << "it glows while it waits";
    Platform::UI::TouchDriver::Tap(Popup()->NextButtonBehaviour->GetGameObject());
    // One frame for the tap to take effect and for the burst to start.
    Step(1);
    EXPECT_TRUE(effects->OpeningEffect->GetGameObject()->ActiveInHierarchy()) << "the opening burst plays";
    // Covers both the time the last particles need to die and the half second after them.
    Step(120);
    // Asks for the glow's own flag. ActiveInHierarchy would also be false if only a parent had
    // been hidden.
    EXPECT_FALSE(glow->ActiveSelf()) << "the glow has gone";
}

// A special offer's rewards: the offer's chest comes first, in the offer's own model, with its own
// items; its boosters' chests follow, then the player closes the popup once.
TEST_F(ChestOpeningPopupsTest, AnOffersChestComesFirstInItsModelThenItsBoosters) {
    POCO::Offer::OfferConfig offer;
    offer.Id = 42;
    // The model of the offer's own chest. The boosters' chests keep theirs.
    offer.BoosterModelPath = "Chest-Default";
    auto reward = TwoBoostersAndACage();
    // Items directly on the reward, outside any booster, are what fills the offer's chest.
    reward->Items.emplace({Item(7)});
    chests.OpenOfferChestOpeningPopup(offer, reward, [this] { ++closed; });
    // Changed after the opening but before the popup arrives. Had the opening kept a reference to
    // the offer, the front of the queue would now name Cage-Epic.
    offer.BoosterModelPath = "Cage-Epic";  // read when opened, not later
    content.Arrive();
    ASSERT_NE(Popup(), nullptr);
    // The reward also carries a cage, but this way of opening puts no entry in the queue for it.
    ASSERT_EQ(Popup()->RewardQueue.size(), 3u) << "the offer's chest and two boosters'";
    EXPECT_EQ(Popup()->RewardQueue.front().BoosterPath, "Chest-Default");
    // The offer's id travels with its rewards, so the chest can be traced back to offer 42.
    EXPECT_EQ(Popup()->RewardQueue.front().Rewards.ReferenceId, 42);
    // Two frames for the popup to ask for its first chest, which the next Arrive brings.
    Step(2);
    content.Arrive();
    ASSERT_NE(Popup()->CurrentChest(), nullptr);
    Platform::UI::TouchDriver::Tap(Popup()->SkipAllButtonBehaviour->GetGameObject());
    // Checked with no step after the tap: skipping all calls the opener back from within the tap.
    EXPECT_EQ(closed, 1);
    Step(60);
    // Answers anything still asked for, so a chest arriving late could neither reopen the popup
    // nor call back again.
    content.Arrive();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(handler->CurrentPopup(), nullptr);
}

TEST_F(ChestOpeningPopupsTest, SkipAllByTheTouchDriverEndsAtOnce) {
    chests.OpenChestOpeningPopup(TwoBoostersAndACage(), [this] { ++closed; });
    content.Arrive();
    // The popup needs some frames before it asks for the first chest, and the chest is there only
    // after the second Arrive.
    Step(2);
    content.Arrive();
    ASSERT_NE(Popup(), nullptr);
    // Makes sure the skip comes while a chest is on screen, with two more still to follow.
    ASSERT_NE(Popup()->CurrentChest(), nullptr);
    Platform::UI::TouchDriver::Tap(Popup()->SkipAllButtonBehaviour->GetGameObject());
    // The opener goes on straight away, without waiting for the remaining chests or for the popup
    // to disappear.
    EXPECT_EQ(closed, 1);
    Step(60);
    content.Arrive();
    EXPECT_EQ(handler->CurrentPopup(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestOpeningPopupsTest, AnOpeningThatCannotHappenLetsTheOpenerGoOnAtOnce) {
    struct Case {
        const char* name;
        // Runs before the opening, so it can take away only what must be missing from the start.
        std::function<void(ChestOpeningPopupsTest&)> spoil;
    };
    const std::vector<Case> cases = {
        {"no template", [](ChestOpeningPopupsTest& t) { t.content.Templates.erase("OpenChestPopup"); }},
        {"the handler gone before the template", [](ChestOpeningPopupsTest&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts its own callbacks.
        closed = 0;
        c.spoil(*this);
        chests.OpenChestOpeningPopup(TwoBoostersAndACage(), [this] { ++closed; });
        // The handler has to go between the request and its answer, which is too late for spoil,
        // so it is destroyed here.
        if (std::string(c.name) == "the handler gone before the template") {
            Platform::Object::DestroyImmediate(handler->GetGameObject());
        }
        content.Arrive();
        // The opener must not be left waiting for a popup that will not show, so it is told when
        // the answer comes.
        EXPECT_EQ(closed, 1);
        Step(2);
        // Later frames must not tell it a second time.
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(ChestOpeningPopupsTest, TheShippedChestTemplatesHoldEveryTemplateTheirCardNeeds) {
    using Ref = Platform::ObjectRef<GameObject> OpenChestItem::*;
    // Pairs each link with its name, so that a failure says which chest lacks which template. A
    // new prefab link on OpenChestItem has to be added here to be checked.
    const std::pair<const char*, Ref> links[] = {
        {"ItemIconPrefab", &OpenChestItem::ItemIconPrefab},
        {"ItemFormationIconPrefab", &OpenChestItem::ItemFormationIconPrefab},
        {"ItemUpgradeIconPrefab", &OpenChestItem::ItemUpgradeIconPrefab},
        {"PotionIconPrefab", &OpenChestItem::PotionIconPrefab},
        {"CurrencyIconPrefab", &OpenChestItem::CurrencyIconPrefab},
        {"ItemPropertiesPrefab", &OpenChestItem::ItemPropertiesPrefab},
        {"FragmentPropertiesPrefab", &OpenChestItem::FragmentPropertiesPrefab},
        {"MineralPropertiesPrefab", &OpenChestItem::MineralPropertiesPrefab},
        {"MineralFragmentPropertiesPrefab", &OpenChestItem::MineralFragmentPropertiesPrefab},
        {"CurrencyPropertiesPrefab", &OpenChestItem::CurrencyPropertiesPrefab},
        {"MinionPropertiesPrefab", &OpenChestItem::MinionPropertiesPrefab},
        {"FormationPropertiesPrefab", &OpenChestItem::FormationPropertiesPrefab},
        {"UpgradePropertiesPrefab", &OpenChestItem::UpgradePropertiesPrefab},
        {"MinionDummy", &OpenChestItem::MinionDummy},
    };
    for (const char* chest : {"Chest-Default", "Cage-Common", "Cage-Epic"}) {
        // Reads the inactive master directly; nothing is opened in this test.
        const auto* card = content.Templates.at(chest)->GetComponent<OpenChestItem>();
        // The checks that follow read through the card, so a chest without one has to stop the
        // test here.
        ASSERT_NE(card, nullptr) << chest;
        EXPECT_NE(card->CameraPlaceholder.Get(), nullptr) << chest;
        EXPECT_NE(card->ItemPlaceholder.Get(), nullptr) << chest;
        for (const auto& [name, link] : links) EXPECT_NE((card->*link).Get(), nullptr) << chest << ": " << name;
        // The views that fill themselves from their reward are of their own kind.
        const auto kind = [&](Ref link, auto* probe) {
            using V = std::remove_pointer_t<decltype(probe)>;
            // The probe is a null pointer that only carries a type: V is what it would point to,
            // and it is not dereferenced.
            const GameObject* view = (card->*link).Get();
            // A missing view gives false and not a crash, so the expectation fails with the
            // chest's name.
            return view != nullptr && view->GetComponent<V>() != nullptr;
        };
        // A view of a plainer kind would pass the null checks above and still not be able to fill
        // itself, hence the check of its component.
        EXPECT_TRUE(kind(&OpenChestItem::ItemPropertiesPrefab, static_cast<Corvane::GUI::Panels::OpenChestItemAccessoryProperties*>(nullptr)))
            << chest;
        EXPECT_TRUE(kind(&OpenChestItem::MineralPropertiesPrefab, static_cast<Corvane::GUI::Panels::OpenChestItemMineralProperties*>(nullptr)))
            << chest;
        EXPECT_TRUE(kind(&OpenChestItem::MineralFragmentPropertiesPrefab,
                         static_cast<Corvane::GUI::Panels::OpenChestItemMineralFragmentProperties*>(nullptr)))
            << chest;
        EXPECT_TRUE(kind(&OpenChestItem::FragmentPropertiesPrefab, static_cast<Corvane::GUI::Panels::OpenChestItemFragmentProperties*>(nullptr)))
            << chest;
        // The fragment view's recipe progress block, with its bar and count, is the one it fades in and pulses.
        const GameObject* fragmentView = card->FragmentPropertiesPrefab.Get();
        // Looked up once more as its own type, because its bar, label and block are links to check
        // in turn.
        const auto* fragment =
            fragmentView != nullptr ? fragmentView->GetComponent<Corvane::GUI::Panels::OpenChestItemFragmentProperties>() : nullptr;
        ASSERT_NE(fragment, nullptr) << chest;
        EXPECT_NE(fragment->RecipeProgressionWidget.Get(), nullptr) << chest;
        EXPECT_NE(fragment->ProgressionBar.Get(), nullptr) << chest;
        EXPECT_NE(fragment->ProgressionLabel.Get(), nullptr) << chest;
    }
    // The stand for minions and formations belongs to the popup and not to a chest, so it is
    // checked once, outside the loop.
    const auto* popup = content.Templates.at("OpenChestPopup")->GetComponent<OpenChestPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->MinionFormationDummy.Get(), nullptr);
}

TEST_F(ChestOpeningPopupsTest, TheShippedCageShowsAMinionAFormationAndAnUpgradeBoxOnItsCardsAndPanels) {
    Corvane::Multiplayer::MultiplayerChestCards cards;
    // Puts the cards in place for this test only. Being declared after them, the slot is emptied
    // before they are destroyed.
    Corvane::Util::ScopedSlot cardsSlot(Corvane::App::IMultiplayerChestCards::Current, &cards);
    Corvane::Multiplayer::MinionGameData goblin;
    // The id that the minion in the cage names as its ModelId; the two must match for the card to
    // find this record.
    goblin.Id = 101;
    goblin.ArchetypeId = 1;
    // Also the name under which the model is put into the content further down.
    goblin.ModelTemplate = "GoblinArcher";
    Corvane::Util::Alias::Set<Corvane::Multiplayer::Slots::Minions>(
        std::make_shared<Corvane::Multiplayer::Slots::Minions::Slot>(Corvane::Multiplayer::Slots::Minions::Slot{{101, goblin}}));
    // Its archetype is one the archetype collection knows, so the card asks for its model.
    auto archetypes = std::make_shared<Corvane::Multiplayer::ArchetypeCollectionAsset>();
    // emplace_back returns the new entry, so its id is set in place. It is the archetype that both
    // the goblin and the minion name.
    archetypes->Archetypes.emplace_back().Id = 1;
    Corvane::Util::Alias::Set<Corvane::Multiplayer::ArchetypeCollectionAsset>(archetypes);
    // The shipped models carry the battle's model record, a type the game registers.
    Corvane::Game::MultiplayerTemplateTypes::Register();
    // Comes from another bundle than the chests, so it is loaded here and not in SetUp.
    auto loadedModel = Platform::SceneTemplate::Load("bundles/multiplayer/models", "GoblinArcher");
    ASSERT_TRUE(loadedModel) << loadedModel.Error;
    kept.push_back(loadedModel.Asset);
    GameObject* model = loadedModel.Asset->Instantiate(nullptr);
    // Inactive like the other masters, and handed out under its name when the card asks for it.
    model->SetActive(false);
    content.Templates["GoblinArcher"] = model;

    auto reward = std::make_shared<POCO::RewardInfo>();
    auto cage = std::make_shared<POCO::Multiplayer::ChestContent>();
    auto minion = std::make_shared<POCO::Multiplayer::Minion>();
    minion->ArchetypeId = 1;
    minion->ModelId = 101;
    // One cage with three kinds of prize, so each kind has its turn on the same chest.
    cage->Minions.emplace({minion});
    cage->Formations.emplace({std::make_shared<POCO::Multiplayer::Formation>()});
    cage->UpgradeBoxes.emplace({std::make_shared<POCO::Multiplayer::UpgradeBox>()});
    reward->MultiplayerChests.emplace({cage});
    chests.OpenChestOpeningPopup(reward, [this] { ++closed; });
    content.Arrive();
    ASSERT_NE(Popup(), nullptr);
    // Taken once, since it hangs on the popup, and read below only while a chest, and so the
    // popup, is there.
    auto* dummy = Popup()->MinionFormationDummy.Get();
    ASSERT_NE(dummy, nullptr);

    // Each prize is tapped to, and what the cage shows of it is read while it is on screen.
    bool minionPanel = false, minionOnStand = false, formationCard = false, upgradeCard = false;
    // Bounded, so that a cage that does not move on fails the checks below and does not hang the
    // test.
    for (int frame = 0; frame < 2000 && closed == 0; ++frame) {
        content.Arrive();
        OpenChestPopup* popup = Popup();
        OpenChestItem* chest = popup != nullptr ? popup->CurrentChest() : nullptr;
        // There may be a chest without a prize, for instance before it is opened.
        if (chest != nullptr && chest->CurrentReward() != nullptr) {
            // Can be null while a prize has no object yet, so each use below tests it first.
            GameObject* shown = chest->CurrentObject();
            switch (chest->CurrentReward()->Type) {
            case OpenChestItem::OpenChestItemType::Minion:
                // The panel may appear some frames after the prize does. The flags therefore keep
                // a true once it is seen, and one good frame is enough.
                if (GameObject* panel = dummy->MinionDescription.Get()) {
                    const auto* description = panel->GetComponent<Corvane::Multiplayer::MinionDescription>();
                    // Compares the id as well, since an empty panel or one for another minion
                    // would also have the component.
                    minionPanel = minionPanel || (description != nullptr && description->ShownModelId() == 101);
                }
                // The stand holds the model under its first child.
                minionOnStand = minionOnStand || (shown != nullptr && shown->GetTransform().ChildCount() > 0 &&
                                                  shown->GetTransform().GetChild(0)->ChildCount() > 0 &&
                                                  shown->GetTransform().GetChild(0)->GetChild(0)->Find("GoblinArcher-Body") != nullptr);
                break;
            case OpenChestItem::OpenChestItemType::Formation:
                // The renderer sits somewhere below the card's root, so the children are searched
                // too.
                formationCard = formationCard || (shown != nullptr &&
                                                  shown->GetComponentInChildren<Corvane::Multiplayer::FormationRenderer>(true) != nullptr);
                break;
            case OpenChestItem::OpenChestItemType::Upgrade:
                upgradeCard = upgradeCard ||
                              (shown != nullptr && shown->GetComponentInChildren<Corvane::Multiplayer::UpgradeRenderer>(true) != nullptr);
                break;
            default: break;
            }
        }
        // Tapped only after this frame's prize has been read, so no prize is passed before it was
        // looked at.
        if (chest != nullptr && frame % 20 == 0) Platform::UI::TouchDriver::Tap(popup->NextButtonBehaviour->GetGameObject());
        Step(1);
    }
    EXPECT_EQ(closed, 1);
    // Each flag stands for one thing the player should have seen; a prize that was skipped or left
    // empty leaves its flag false.
    EXPECT_TRUE(minionPanel);
    EXPECT_TRUE(minionOnStand);
    EXPECT_TRUE(formationCard);
    EXPECT_TRUE(upgradeCard);
    // A single cage serves all three prizes, and the model is asked for only after the cage, when
    // its card needs it.
    EXPECT_EQ(content.Asked, (std::vector<std::string>{"popups/openchest/OpenChestPopup", "popups/openchest/Cage-Common",
                                                       "multiplayer/models/GoblinArcher"}));
}

}  // namespace
