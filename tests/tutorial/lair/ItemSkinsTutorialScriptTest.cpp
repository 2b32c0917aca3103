// The item skins tutorial over the inventory screen: its switch step moves on at the screen's skin
// switch only while it is current, keeping its handler through a switch at another step; its finish
// records the tutorial and sets the player's flag with the answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/items/InventoryPanel.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/lair/ItemSkinsTutorialReferences.h"
#include "tutorial/lair/ItemSkinsTutorialScript.h"

namespace {

using Corvane::Lair::Items::InventoryPanel;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::ItemSkinsTutorialReferences;
using Corvane::Tutorials::ItemSkinsTutorialScript;
using Platform::GameObject;

// Sets up what the script works against: a player handler as the global instance, an open
// inventory screen, the skin switch's container under that screen, and a references object naming
// the container. Each test then makes a script, brings it to a step with To, toggles the panel's
// skins or sends the step on itself, and reads the step, the container's parent or the request
// sent.
class ItemSkinsTutorialScriptTest : public TestSupport::TutorialScriptFixture<TestSupport::ServicePipelineFixture> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        // The handler is a global instance, so TearDown sets it back to null and a later test
        // doesn't meet this one's player.
        PlayerHandler::SetInstance(handler);
        GameObject* screen = GameObject::Create("LairBossInventory");
        panel = screen->AddComponent<InventoryPanel>();
        panel->OpenPanel();
        container = GameObject::Create("ItemSkinsButtonContainer");
        // The container starts under the screen, so a highlight panel as its parent later can only
        // mean the script lifted it.
        container->GetTransform().SetParent(&screen->GetTransform());
        references = GameObject::Create("ItemSkinsTutorialReferences")->AddComponent<ItemSkinsTutorialReferences>();
        // The script gets the container only through this object; MakeScript passes it nothing but
        // the step's index.
        references->ItemSkinsButtonContainer = container;
    }
    void TearDown() override {
        PlayerHandler::SetInstance(nullptr);
        TutorialScriptFixture::TearDown();
    }
    // A greeting, the switch step and a last reading step.
    ItemSkinsTutorialScript* MakeScript() {
        // Three items make steps 0 to 2, with the switch step at 1, so there is a step on either
        // side of it.
        return TutorialScriptFixture::MakeScript<ItemSkinsTutorialScript>("ItemSkinsTutorial", 3,
                                                                          [](ItemSkinsTutorialScript& script, GameObject&) { script.ToggleSkinsIndex = 1; });
    }

    PlayerHandler* handler = nullptr;
    InventoryPanel* panel = nullptr;
    GameObject* container = nullptr;
    ItemSkinsTutorialReferences* references = nullptr;
};

TEST_F(ItemSkinsTutorialScriptTest, TheSwitchStepMovesOnAtTheSkinSwitchOnlyWhileItIsCurrent) {
    ItemSkinsTutorialScript* script = MakeScript();
    To(script, 1);
    ASSERT_EQ(script->GetCurrentStep(), 1);
    // Nothing in the test moves the container; reaching step 1 is what puts it under the highlight
    // panel.
    EXPECT_EQ(container->GetTransform().Parent(), &script->HighlightPanel->GetTransform()) << "the switch is lifted";
    panel->ToggleSkins();
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2);
    EXPECT_TRUE(panel->IsSkin());
    EXPECT_NE(container->GetTransform().Parent(), &script->HighlightPanel->GetTransform()) << "given back at the step's end";
    // The script is now at step 2, its last. A handler still listening would take this second
    // switch as a completion and move the script off that step.
    panel->ToggleSkins();
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2) << "a later switch is not the step's";
}

// The switch step authored later: a switch during the greeting is not its, and leaves it listening.
TEST_F(ItemSkinsTutorialScriptTest, ASwitchDuringAnotherStepKeepsTheSwitchStepListening) {
    // With the index at 2 the switch step is the last one, so its completion shows as the end of
    // the tutorial.
    ItemSkinsTutorialScript* script = TutorialScriptFixture::MakeScript<ItemSkinsTutorialScript>(
        "ItemSkinsTutorial", 3, [](ItemSkinsTutorialScript& s, GameObject&) { s.ToggleSkinsIndex = 2; });
    To(script, 1);
    ASSERT_EQ(script->GetCurrentStep(), 1);
    // Step 1 is current and the switch step is 2, so this switch must neither advance the script
    // nor use up the handler.
    panel->ToggleSkins();
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 1);
    To(script, 2);
    ASSERT_EQ(script->GetCurrentStep(), 2);
    // The same event again, now at the step it belongs to. It can end the tutorial only if the
    // handler outlived the first switch.
    panel->ToggleSkins();
    Wait(1.0f);
    EXPECT_TRUE(script->Finished()) << "the switch at its own step ends the tutorial";
}

TEST_F(ItemSkinsTutorialScriptTest, TheFinishRecordsTheTutorialAndTheAnswerSetsTheFlag) {
    ItemSkinsTutorialScript* script = MakeScript();
    To(script, 2);
    // Step 2 is the last of three, so moving on from it finishes the tutorial and sends the
    // request.
    script->NextStep(0.2f);
    ASSERT_TRUE(script->Finished());
    // An assertion that stops the test, because the next line reads the request at index 0.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/finish_item_skins_tutorial");
    EXPECT_FALSE(handler->Player->FinishedItemSkinsTutorial) << "only with the answer";
    // The request stays open until this answer, which lets the line before see the flag still
    // unset after sending. An empty return package is enough for success.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Wait(0.2f);
    EXPECT_TRUE(handler->Player->FinishedItemSkinsTutorial);
}

TEST_F(ItemSkinsTutorialScriptTest, WithoutItsReferencesTheScriptLogsAndLiftsNothing) {
    // Destroyed at once, so the holder is already gone when the script is made on the next line.
    Platform::Object::DestroyImmediate(references->GetGameObject());
    ItemSkinsTutorialScript* script = MakeScript();
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                            "Item Skins Tutorial References were not found! They should already be on the scene!"));
    // No step was run here: the lists are read as the script's creation left them, and no step may
    // have gained an object.
    for (const auto& item : script->Items) EXPECT_TRUE(item.ObjectsToReparent.empty());
}

}  // namespace
