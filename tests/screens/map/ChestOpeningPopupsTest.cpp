// The chest-opening popups as the results panels open them: the game's own templates of
// "popups/openchest" through the popup handler, tapped through by the touch driver, and the openings
// that cannot happen (no template, blocked popups, a handler gone before the template).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"
#include "ui/PopupHandler.h"
#include "ui/UITemplateTypes.h"

namespace {

using Corvane::GUI::Panels::ChestOpeningPopups;
using Corvane::GUI::Panels::OpenChestPopup;
using Platform::GameObject;

class ChestOpeningPopupsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::AnimatorTemplateType::Register();
        Platform::UI::UITemplateTypes::Register();
        Corvane::UI::UITemplateTypes::Register();
        Corvane::GUI::Panels::ChestTemplateTypes::Register();
        for (const char* name : {"OpenChestPopup", "Chest-Default", "Cage-Common"}) {
            auto loaded = Platform::SceneTemplate::Load("bundles/popups/openchest", name);
            ASSERT_TRUE(loaded) << loaded.Error;
            kept.push_back(loaded.Asset);
            GameObject* instance = loaded.Asset->Instantiate(nullptr);
            instance->SetActive(false);
            content.Templates[name] = instance;
        }
        Corvane::UI::UIContent::Install(&content);
        handler = GameObject::Create("Popups")->AddComponent<Corvane::UI::PopupHandler>();
    }
    void TearDown() override {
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
    std::shared_ptr<POCO::RewardInfo> TwoBoostersAndACage() {
        auto reward = std::make_shared<POCO::RewardInfo>();
        reward->BoosterReward.emplace();
        for (int id : {3, 4}) {
            auto booster = std::make_shared<POCO::BoosterReward>();
            booster->BoosterId = id;
            booster->Items.emplace({Item(100 + id)});
            reward->BoosterReward->push_back(booster);
        }
        auto cage = std::make_shared<POCO::Multiplayer::ChestContent>();
        cage->Formations.emplace({std::make_shared<POCO::Multiplayer::Formation>()});
        reward->MultiplayerChests.emplace({cage});
        return reward;
    }
    OpenChestPopup* Popup() const { return dynamic_cast<OpenChestPopup*>(handler->CurrentPopup()); }

public:
    TestSupport::HeldTemplateContent content;
    std::vector<std::shared_ptr<Platform::SceneTemplate>> kept;
    Corvane::UI::PopupHandler* handler = nullptr;
    ChestOpeningPopups chests;
    int closed = 0;
};

TEST_F(ChestOpeningPopupsTest, TheTouchDriverTapsThroughEveryChestAndThePopupClosesOnce) {
    chests.OpenChestOpeningPopup(TwoBoostersAndACage(), [this] { ++closed; });
    content.Arrive();
    ASSERT_NE(Popup(), nullptr);
    GameObject* next = Popup()->NextButtonBehaviour->GetGameObject();
    EXPECT_FALSE(Popup()->NextButtonBehaviour->LongPress);
    std::vector<int> chestsSeen;
    for (int frame = 0; frame < 3000 && closed == 0; ++frame) {
        content.Arrive();
        if (OpenChestPopup* popup = Popup(); popup != nullptr && popup->CurrentChest() != nullptr) {
            const int id = popup->CurrentChest()->GetGameObject()->GetInstanceID();
            if (chestsSeen.empty() || chestsSeen.back() != id) chestsSeen.push_back(id);
            if (frame % 20 == 0 && next != nullptr) Platform::UI::TouchDriver::Tap(next);
        }
        Step(1);
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(content.Asked, (std::vector<std::string>{"popups/openchest/OpenChestPopup", "popups/openchest/Cage-Common",
                                                       "popups/openchest/Chest-Default", "popups/openchest/Chest-Default"}));
    EXPECT_EQ(chestsSeen.size(), 3u);
    Step(60);
    EXPECT_EQ(handler->CurrentPopup(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestOpeningPopupsTest, SkipAllByTheTouchDriverEndsAtOnce) {
    chests.OpenChestOpeningPopup(TwoBoostersAndACage(), [this] { ++closed; });
    content.Arrive();
    Step(2);
    content.Arrive();
    ASSERT_NE(Popup(), nullptr);
    ASSERT_NE(Popup()->CurrentChest(), nullptr);
    Platform::UI::TouchDriver::Tap(Popup()->SkipAllButtonBehaviour->GetGameObject());
    EXPECT_EQ(closed, 1);
    Step(60);
    content.Arrive();
    EXPECT_EQ(handler->CurrentPopup(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestOpeningPopupsTest, AnOpeningThatCannotHappenLetsTheOpenerGoOnAtOnce) {
    struct Case {
        const char* name;
        std::function<void(ChestOpeningPopupsTest&)> spoil;
    };
    const std::vector<Case> cases = {
        {"no template", [](ChestOpeningPopupsTest& t) { t.content.Templates.erase("OpenChestPopup"); }},
        {"the handler gone before the template", [](ChestOpeningPopupsTest&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closed = 0;
        c.spoil(*this);
        chests.OpenChestOpeningPopup(TwoBoostersAndACage(), [this] { ++closed; });
        if (std::string(c.name) == "the handler gone before the template") {
            Platform::Object::DestroyImmediate(handler->GetGameObject());
        }
        content.Arrive();
        EXPECT_EQ(closed, 1);
        Step(2);
        EXPECT_EQ(closed, 1);
    }
}

}  // namespace
