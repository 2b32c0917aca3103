// The crafting tutorial: each class is given all the fragments of its configured recipe at the start,
// the two minerals come at the gift's step (also when it shares the mineral list's step, and before
// the alloy's handler when it shares the drag step), the craft button records the tutorial once and
// crafts only with the answer, and the finish sets the flag and sends nothing more.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/MiscConfiguration.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/HolderAssetRows.h"
#include "items/ItemCollectionAsset.h"
#include "items/bosses/BossInformation.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Panel.h"
#include "app/localization/LocalizeLabel.h"
#include "screens/lair/items/RequestSelectedSetPopup.h"
#include "screens/lair/items/SchematicSlot.h"
#include "ui/UIButtonEnhanced.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/lair/CraftingTutorialReferences.h"
#include "tutorial/lair/CraftingTutorialScript.h"

namespace {

using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::CraftingTutorialReferences;
using Corvane::Tutorials::CraftingTutorialScript;
using Corvane::Units::UnitClassNew;
using Platform::GameObject;

// Builds the state the crafting script reads: a player whose current boss is a mage, a
// configuration and catalogue naming one recipe per class, a mineral holder and the scene's
// references. The tests then make a script, walk it with To and read the outcome from the player,
// the script's Items or the fake transport. The player handler, the aliases and the holder are
// static state, so SetUp fills them before a script exists and TearDown empties them again.
class CraftingTutorialScriptTest : public TestSupport::TutorialScriptFixture<TestSupport::ServicePipelineFixture> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        boss = std::make_shared<Corvane::Units::Items::BossInformation>();
        boss->Id = 42;
        boss->UnitType.Class = UnitClassNew::Mage;
        handler->Player->Bosses.push_back(boss);
        handler->Player->SetCurrentBoss(boss);
        PlayerHandler::SetInstance(handler);
        misc = std::make_shared<Corvane::Configuration::MiscConfiguration>();
        // The ids 11, 12 and 13 must match the catalogue rows added below. The configuration gives
        // a class its recipe id, and the catalogue row with that id gives the number of fragments
        // to hand out.
        misc->CraftTutorialWarriorFragmentId = 11;
        misc->CraftTutorialArcherFragmentId = 12;
        misc->CraftTutorialMageFragmentId = 13;
        Corvane::Util::Alias::Set<Corvane::Configuration::MiscConfiguration>(misc);
        catalogue = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        // The fragment counts differ per recipe, so a grant taken from another class's row shows
        // up as a wrong quantity: a mage must end with 6 of recipe 13, not 4 or 5.
        for (const auto& [id, fragments] : {std::pair{11, 4}, std::pair{12, 5}, std::pair{13, 6}}) {
            auto& recipe = catalogue->EquipmentList.emplace_back();
            recipe.Id = id;
            recipe.FragmendsNeeded = fragments;
        }
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(catalogue);
        holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        Corvane::Minerals::MineralAsset iron;
        // The holder's entry is keyed by the same constant that the tests use to read the player's
        // quantity, so the gift and the check speak of one mineral.
        iron.Id = CraftingTutorialScript::GivenMineralId;
        holder->Edit<Corvane::Minerals::Slots::MineralsDictionary>().Add(iron.Id, iron);
        // Has to exist before MakeScript runs, because a script created without it logs an error
        // and grants no recipe. The last test destroys it to reach that path.
        references = GameObject::Create("CraftingTutorialReferences")->AddComponent<CraftingTutorialReferences>();
    }
    void TearDown() override {
        // The static pointers are cleared before the base fixture tears down, so that none of them
        // outlives this test's objects and reaches the next test.
        Corvane::Util::Alias::Holder = {};
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(nullptr);
        Corvane::Util::Alias::Set<Corvane::Configuration::MiscConfiguration>(nullptr);
        PlayerHandler::SetInstance(nullptr);
        TutorialScriptFixture::TearDown();
    }
    // Makes a script of 23 steps, numbered 0 to 22. The argument moves the step at which the
    // minerals are given; the default of 14 is the mineral list's step, so tests that don't care
    // about the gift have it share that index.
    CraftingTutorialScript* MakeScript(int giveMinerals = 14) {
        return TutorialScriptFixture::MakeScript<CraftingTutorialScript>("CraftingTutorial", 23, [giveMinerals](CraftingTutorialScript& script, GameObject& root) {
            script.GenericArrowTransform = InactiveChild(root, "GenericArrow");
            script.CraftGiveMinerals = giveMinerals;
        });
    }
    Corvane::Players::Player& Player() { return *handler->Player; }

    // The handler, holder and references are plain pointers to components of game objects created
    // in SetUp, and nothing here deletes them. The boss, configuration and catalogue are shared
    // pointers, kept here so that a test can still change them after they were handed over.
    PlayerHandler* handler = nullptr;
    std::shared_ptr<Corvane::Units::Items::BossInformation> boss;
    std::shared_ptr<Corvane::Configuration::MiscConfiguration> misc;
    std::shared_ptr<Corvane::Units::Items::ItemCollectionAsset> catalogue;
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    CraftingTutorialReferences* references = nullptr;
};

TEST_F(CraftingTutorialScriptTest, EachClassIsGivenAllTheFragmentsOfItsOwnRecipeAtTheStart) {
    // The rows repeat the ids and counts of SetUp. An archer, for example, goes from configured id
    // 12 to the catalogue row with 5 fragments, so the player must hold 5 of recipe 12. As the
    // recipes differ between rows, what an earlier row granted does not add to a later row's
    // count.
    struct Row {
        UnitClassNew unitClass;
        int recipe;
        int fragments;
    };
    const Row rows[] = {{UnitClassNew::Warrior, 11, 4}, {UnitClassNew::Archer, 12, 5}, {UnitClassNew::Mage, 13, 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.recipe);
        // The class must be set before the script is made, because the grant is checked right
        // after creation, with no step taken in between.
        boss->UnitType.Class = row.unitClass;
        // The player holds none of the recipe before.
        CraftingTutorialScript* script = MakeScript();
        EXPECT_EQ(script->GrantedRecipe(), row.recipe);
        EXPECT_EQ(Player().FragmentQuantityById(row.recipe), row.fragments);
        // Removed at once, so that the next row's script does not run beside this one.
        Platform::Object::DestroyImmediate(script->GetGameObject());
    }
}

TEST_F(CraftingTutorialScriptTest, TheTwoMineralsComeAtTheGiftsStepAlsoWhenItSharesAnotherStepsIndex) {
    struct Case {
        const char* Name;
        int giveAt;
    };
    // The first two cases put the gift on an index that another step already uses, and the third
    // gives it an index to itself. The gift has to happen in all three, although two ordinary
    // steps on one index do not both act.
    const Case cases[] = {{"the mineral list's step", 14}, {"the drag step", 15}, {"a step of its own", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Read again for each case because all cases share one player, who keeps the minerals
        // already given. The second case therefore starts two higher than the first, and a fixed
        // expected total would fail there.
        const int before = Player().MineralQuantity(CraftingTutorialScript::GivenMineralId);
        CraftingTutorialScript* script = MakeScript(c.giveAt);
        // Stopping one step short shows that the minerals do not come early. With the gift at 15,
        // nothing may be given at 14, and the pair arrives on entering 15.
        To(script, c.giveAt - 1);
        ASSERT_EQ(script->GetCurrentStep(), c.giveAt - 1);
        EXPECT_FALSE(script->MineralsGiven());
        To(script, c.giveAt);
        ASSERT_EQ(script->GetCurrentStep(), c.giveAt);
        EXPECT_TRUE(script->MineralsGiven());
        EXPECT_EQ(Player().MineralQuantity(CraftingTutorialScript::GivenMineralId), before + 2) << "the tutorial gives two minerals";
        Platform::Object::DestroyImmediate(script->GetGameObject());
    }
}

// Two step fields of one index: the first of the steps' order acts alone (the filter raised, the
// remaining recipes' step, which would restore it and raise the list, not run).
TEST_F(CraftingTutorialScriptTest, OfTwoStepsSharingAnIndexOnlyTheFirstInTheStepsOrderActs) {
    auto* filter = GameObject::Create("RecipesFilter")->AddComponent<Platform::UI::Panel>();
    auto* list = GameObject::Create("RecipesList")->AddComponent<Platform::UI::Panel>();
    // The two panels start from different values, 3 and 5, so a value restored to the wrong panel
    // would be noticed.
    filter->Depth = filter->StartingRenderQueue = 3;
    list->Depth = list->StartingRenderQueue = 5;
    references->RecipesFilterListPanel = filter;
    references->RecipesListPanel = list;
    // Made through the base helper rather than this fixture's own, because the two step indices
    // have to be made equal in the setup callback.
    CraftingTutorialScript* script = TutorialScriptFixture::MakeScript<CraftingTutorialScript>("CraftingTutorial", 23, [](CraftingTutorialScript& s, GameObject& root) {
        s.GenericArrowTransform = InactiveChild(root, "GenericArrow");
        s.RecipesRemainingStep = s.RecipesFilterListPanelStep;
    });
    To(script, script->RecipesFilterListPanelStep);
    ASSERT_EQ(script->GetCurrentStep(), script->RecipesFilterListPanelStep);
    EXPECT_EQ(filter->Depth, 9200) << "the filter drawn over the dim";
    EXPECT_EQ(filter->StartingRenderQueue, 9200);
    // A remaining recipes' step that also ran would have changed this depth from 5 and put the
    // filter back to 3, so the pair of checks shows which of the two steps acted.
    EXPECT_EQ(list->Depth, 5) << "the list left where it is";
    EXPECT_EQ(list->StartingRenderQueue, 5);
    // Destroyed immediately rather than at the end of a frame, so the panel's restored depth can
    // be read on the next line.
    Platform::Object::DestroyImmediate(script->GetGameObject());
    EXPECT_EQ(filter->Depth, 3) << "given back as the script goes";
}

TEST_F(CraftingTutorialScriptTest, TheSetPopupsSlotDropsDescriptionAndCreateButtonJoinTheirStepsOnceItOpens) {
    CraftingTutorialScript* script = MakeScript();
    To(script, script->RecipesItemSetMenu);
    ASSERT_EQ(script->GetCurrentStep(), script->RecipesItemSetMenu);
    // Time passes with no popup in the scene, so the script cannot have found its objects when the
    // step began and has to keep looking for them.
    Wait(0.5f);
    // The popup opens after its step began, as the set's selection opens it.
    GameObject* popupObject = GameObject::Create("RequestSelectedSetPopup");
    auto* popup = popupObject->AddComponent<Corvane::Lair::Items::RequestSelectedSetPopup>();
    auto* slot = GameObject::Create("Slot-Head")->AddComponent<Corvane::Lair::Items::SchematicSlot>();
    // The popup's fields are filled with no frame run since its creation, so the script first sees
    // it complete.
    popup->Details.SlotSelected = slot;
    popup->DroppedGrid = GameObject::Create("DroppedGrid");
    popup->ItemDescriptionLabel = GameObject::Create("ItemDescription")->AddComponent<Corvane::Localization::LocalizeLabel>();
    popup->CreateItemButton = GameObject::Create("CreateButton")->AddComponent<Corvane::UI::UIButtonEnhanced>();
    Wait(0.2f);
    // Gives the names of the live objects a step will lift, in list order, passing over references
    // that point to nothing. The step must be a valid index into Items, as the access is not range
    // checked.
    const auto lifted = [&](int step) {
        std::vector<std::string> names;
        for (const auto& ref : script->Items[static_cast<std::size_t>(step)].ObjectsToReparent) {
            if (const GameObject* object = ref.Get()) names.push_back(object->Name());
        }
        return names;
    };
    // The comparison includes the order: the selected slot comes first and the drops' grid after
    // it.
    EXPECT_EQ(lifted(script->RecipeChapterListStep), (std::vector<std::string>{"Slot-Head", "DroppedGrid"}));
    EXPECT_EQ(lifted(script->RecipeItemStatsStep), std::vector<std::string>{"ItemDescription"});
    EXPECT_EQ(lifted(script->RecipeCraftButtonStep), std::vector<std::string>{"CreateButton"});
}

TEST_F(CraftingTutorialScriptTest, TheCraftButtonRecordsTheTutorialOnceAndMovesOnOnlyWithTheAnswer) {
    CraftingTutorialScript* script = MakeScript();
    To(script, 17);
    ASSERT_EQ(script->GetCurrentStep(), 17);
    // Both presses come before any time passes, so the second arrives while the first request is
    // still unanswered. It must neither send another request nor move the step.
    script->CraftButtonPressed();
    script->CraftButtonPressed();
    Wait(1.0f);
    ASSERT_EQ(transport->SentCount(), 1u) << "the first press only";
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/finish_crafting_tutorial");
    EXPECT_EQ(script->GetCurrentStep(), 17) << "the step waits for the answer";
    // An empty package in an Ok answer is enough to count as success. The step goes from 17 to 18
    // from the answer alone, with no NextStep call by the test.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 18);
}

TEST_F(CraftingTutorialScriptTest, TheFinishSetsTheFlagAndSendsNothingMore) {
    CraftingTutorialScript* script = MakeScript();
    To(script, 22);
    ASSERT_EQ(script->GetCurrentStep(), 22);
    // Counted on reaching the last step, so that requests sent on the way there do not matter and
    // the check covers the finish alone.
    const std::size_t sent = transport->SentCount();
    // Step 22 is the last of the 23, so moving on from it ends the tutorial.
    script->NextStep(0.2f);
    Wait(0.1f);
    EXPECT_TRUE(Player().FinishedCraftingTutorial);
    EXPECT_EQ(transport->SentCount(), sent);
}

TEST_F(CraftingTutorialScriptTest, WithoutItsReferencesTheScriptLogsGivesNothingAndLiftsNothing) {
    // Must go before the script is made, since the script looks for its references as it is
    // created.
    Platform::Object::DestroyImmediate(references->GetGameObject());
    CraftingTutorialScript* script = MakeScript();
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                            "Crafting Tutorial References were not found! They should already be on the scene!"));
    // Zero stands for no recipe granted, even though the player, the configuration and the
    // catalogue are all in place.
    EXPECT_EQ(script->GrantedRecipe(), 0);
    for (const auto& item : script->Items) EXPECT_TRUE(item.ObjectsToReparent.empty());
}

}  // namespace
