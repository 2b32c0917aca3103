// The power-up and boss-for-hire tutorial over two plain popups: the currencies it gives for the
// level's power-ups, the purchases it counts, the bonus text, what each step lifts, the next button
// that leads to the boss-for-hire popup, the finish that records the level and confirms the popup,
// and a script that goes while its popups or its request still run.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/HolderAssetRows.h"
#include "meta/powerups/PowerUpAsset.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/quests_stats/FinishBossForHireTutorialTO.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Grid.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/ConsumableEquip.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/PowerUpBossForHireTutorialScript.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::GUI::Panels::BossForHirePopup;
using Corvane::GUI::Panels::PowerUpPopup;
using Corvane::Players::PlayerHandler;
using Corvane::PowerUps::PowerUpAsset;
using Corvane::PowerUps::PowerUpType;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::TutorialManager;
using Platform::GameObject;
using BossForHireScript = Corvane::Tutorials::PowerUpBossForHireTutorialScript;

constexpr int Gold = 1;
constexpr int Rubies = 2;

GameObject* BossForHireChild(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform());
    return object;
}

std::shared_ptr<PowerUpAsset> Asset(int id, PowerUpType type, int currency, float multiplier) {
    auto asset = std::make_shared<PowerUpAsset>();
    asset->Id = id;
    asset->Type = type;
    asset->CurrencyType = currency;
    asset->Multiplier = multiplier;
    return asset;
}

class PowerUpBossForHireTutorialScriptTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        TutorialManager::Current = &manager;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        PlayerHandler::SetInstance(handler);
        holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Utils::ConfigAssetHolder::MockupInstance(holder);
        // 100 gold and 20 rubies in all: health 60 and attack 40 in gold, loot 12 and experience 8 in rubies.
        level.Id = 1105;
        level.PowerUpHealthPrice = 60;
        level.PowerUpAttackPrice = 40;
        level.PowerUpLootPrice = 12;
        level.PowerUpXpPrice = 8;
        Corvane::Level::LevelManager::CurrentLevel = &level;
        auto& powerUps = holder->Edit<Corvane::PowerUps::Slots::PowerUps>();
        powerUps = {Asset(1, PowerUpType::Health, Gold, 0.1f), Asset(2, PowerUpType::AttackPower, Gold, 0.2f),
                    Asset(3, PowerUpType::Loot, Rubies, 0.25f), Asset(4, PowerUpType::Xp, Rubies, 0.5f)};
        GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        PowerUpPopup::TutorialRunning = [] { return true; };
        auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        texts->Data = {{"TutorialPowerUpsBonus", "attack {0}, health {1}, xp {2}, loot {3}"}};
        Corvane::Localization::LocalizationUtil::Main = texts;
    }
    void TearDown() override {
        manager.Release();
        TutorialManager::Current = nullptr;
        PowerUpPopup::TutorialRunning = nullptr;
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Utils::ConfigAssetHolder::ResetInstance();
        PlayerHandler::SetInstance(nullptr);
        ServicePipelineFixture::TearDown();
    }

    // The shipped template's order: greeting, purchases, bonus text, potion, lucky charm, the next
    // button, the boss list, the boss-for-hire next button.
    BossForHireScript* MakeScript() {
        GameObject* root = GameObject::Create("PowerUpBossForHireTutorial");
        GameObject* highlight = BossForHireChild(root, "Highlight");
        root->SetActive(false);
        auto* script = root->AddComponent<BossForHireScript>();
        script->Items = std::vector<InterfaceTutorialScriptItem>(8);
        script->Items[2].Text = "TutorialPowerUpsBonus";
        script->HighlightPanel = highlight;
        script->PowerUpsStep = 1;
        script->PowerUpsAlertStep = 2;
        script->PotionStep = 3;
        script->LuckyCharmStep = 4;
        script->PowerUpsStepNext = 5;
        script->BossForHireBossListStep = 6;
        script->BossForHireNextStep = 7;
        root->SetActive(true);
        return script;
    }
    PowerUpPopup* OpenPowerUps() {
        GameObject* object = GameObject::Create("PowerUpPopup");
        auto* popup = object->AddComponent<PowerUpPopup>();
        popup->PowerUpItemsTransform = BossForHireChild(object, "PowerUps");
        popup->ButtonNextTransform = BossForHireChild(object, "Next");
        popup->LuckyCharmHolder = BossForHireChild(object, "LuckyCharms");
        popup->PotionEquip = BossForHireChild(object, "PotionSlot")->AddComponent<Corvane::GUI::Panels::ConsumableEquip>();
        popup->Callback = [this](bool confirmed, Corvane::UI::GenericConfirmationPopup*) {
            if (confirmed) ++powerUpsConfirmed;
        };
        return popup;
    }
    BossForHirePopup* OpenBossForHire() {
        GameObject* object = GameObject::Create("BossForHirePopup");
        auto* popup = object->AddComponent<BossForHirePopup>();
        popup->BossListGrid = BossForHireChild(object, "BossListGrid")->AddComponent<Platform::UI::Grid>();
        popup->NextButton = BossForHireChild(object, "Next")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        popup->Callback = [this](bool confirmed, Corvane::UI::GenericConfirmationPopup*) {
            if (confirmed) ++bossForHireConfirmed;
        };
        return popup;
    }
    static void Wait(float seconds) { TestSupport::EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / DefaultDt)); }
    static void To(BossForHireScript* script, int step) {
        if (script->GetCurrentStep() < 0) {
            script->RunTutorial();
            Wait(script->InitialTutorialDelay + 1.0f);
        }
        while (script->GetCurrentStep() < step) {
            script->NextStep(0.2f);
            Wait(1.0f);
        }
    }
    static std::vector<std::string> Lifted(const BossForHireScript* script, int step) {
        std::vector<std::string> names;
        for (const auto& object : script->Items[static_cast<std::size_t>(step)].ObjectsToReparent) names.push_back(object ? object->Name() : "(gone)");
        return names;
    }
    std::vector<std::string> SentUrls() const {
        std::vector<std::string> urls;
        for (const auto& request : transport->Sent()) urls.push_back(request->Data().Url);
        return urls;
    }
    // Answered a few frames after it is sent, so what comes before the answer can be seen.
    void AnswerOk(int afterSteps) {
        transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}), afterSteps));
    }
    static PowerUpAsset* Definition(Corvane::Utils::ConfigAssetHolder* holder, int index) {
        return (*holder->Get<Corvane::PowerUps::Slots::PowerUps>())[static_cast<std::size_t>(index)].get();
    }

    TutorialManager manager;
    PlayerHandler* handler = nullptr;
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    Corvane::Level::Level level;
    int powerUpsConfirmed = 0;
    int bossForHireConfirmed = 0;
};

TEST_F(PowerUpBossForHireTutorialScriptTest, ThePricesOfTheLevelsPowerUpsAreSummedByCurrency) {
    const auto health = Asset(1, PowerUpType::Health, Gold, 0.1f);
    const auto attack = Asset(2, PowerUpType::AttackPower, Gold, 0.2f);
    const auto loot = Asset(3, PowerUpType::Loot, Rubies, 0.25f);
    const auto xp = Asset(4, PowerUpType::Xp, Rubies, 0.5f);
    const auto unpaid = Asset(5, PowerUpType::Health, 3, 0.1f);
    const auto unknown = Asset(6, static_cast<PowerUpType>(7), Gold, 0.1f);
    const struct {
        const char* name;
        std::vector<const PowerUpAsset*> powerUps;
        int soft;
        int hard;
        int counted;
    } cases[] = {
        {"100 gold and 20 rubies in all", {health.get(), attack.get(), loot.get(), xp.get()}, 100, 20, 4},
        {"none", {}, 0, 0, 0},
        {"a currency neither gold nor rubies is counted but not paid", {health.get(), unpaid.get()}, 60, 0, 2},
        {"an unknown type is neither paid nor counted", {attack.get(), unknown.get()}, 40, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BossForHireScript::Prices prices = BossForHireScript::PricesAt(c.powerUps, level);
        EXPECT_EQ(prices.Soft, c.soft);
        EXPECT_EQ(prices.Hard, c.hard);
        EXPECT_EQ(prices.Counted, c.counted);
    }
}

TEST_F(PowerUpBossForHireTutorialScriptTest, ThePowerUpStepGivesExactlyWhatThePowerUpsCostOnce) {
    handler->Player->GiveCurrencies(5, 3, 0, 0, 0, "", false, false);
    OpenPowerUps();
    BossForHireScript* script = MakeScript();
    To(script, 1);
    EXPECT_EQ(handler->Player->SoftCurrency(), 105);
    EXPECT_EQ(handler->Player->HardCurrency(), 23);
    EXPECT_EQ(script->PowerUpQuantityTarget(), 4);
    Wait(1.0f);
    EXPECT_EQ(handler->Player->SoftCurrency(), 105) << "given once";
}

TEST_F(PowerUpBossForHireTutorialScriptTest, ThePowerUpStepWaitsForItsPopupAndPaysOnceItOpens) {
    BossForHireScript* script = MakeScript();
    To(script, 1);
    Wait(1.0f);
    EXPECT_EQ(handler->Player->SoftCurrency(), 0) << "nothing is given before the popup shows";
    EXPECT_FALSE(script->HasGranted());
    OpenPowerUps();
    Wait(0.5f);
    EXPECT_EQ(handler->Player->SoftCurrency(), 100);
    EXPECT_EQ(handler->Player->HardCurrency(), 20);
    EXPECT_EQ(Lifted(script, 1), std::vector<std::string>{"PowerUps"}) << "the items come with the popup that waited";
}

TEST_F(PowerUpBossForHireTutorialScriptTest, TheStepAdvancesOnTheLastPurchaseAndACancelledOneCountsAgain) {
    PowerUpPopup* popup = OpenPowerUps();
    BossForHireScript* script = MakeScript();
    To(script, 1);
    Wait(1.0f);
    PowerUpAsset* first = Definition(holder, 0);
    popup->PowerUpBought.Call(first);
    popup->PowerUpCancel.Call(first);
    popup->PowerUpCancel.Call(first);
    EXPECT_EQ(script->PowerUpQuantity(), 0) << "never below none";
    popup->PowerUpBought.Call(first);
    popup->PowerUpBought.Call(Definition(holder, 1));
    popup->PowerUpBought.Call(Definition(holder, 2));
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 1) << "three of four bought";
    popup->PowerUpBought.Call(Definition(holder, 3));
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2);
    EXPECT_EQ(popup->PowerUpBought.Count(), 0) << "the counting ends with the last purchase";
    EXPECT_EQ(popup->PowerUpCancel.Count(), 0);
}

TEST_F(PowerUpBossForHireTutorialScriptTest, TheBonusTextFillsTheFormatWithAttackHealthExperienceAndLoot) {
    const auto attack = Asset(2, PowerUpType::AttackPower, Gold, 0.2f);
    const auto health = Asset(1, PowerUpType::Health, Gold, 0.1f);
    const auto xp = Asset(4, PowerUpType::Xp, Rubies, 0.5f);
    const auto loot = Asset(3, PowerUpType::Loot, Rubies, 0.25f);
    const auto secondAttack = Asset(7, PowerUpType::AttackPower, Gold, 0.9f);
    const struct {
        const char* name;
        const char* format;
        std::vector<const PowerUpAsset*> powerUps;
        const char* text;
    } cases[] = {
        {"each type's percentage in its place", "{0}|{1}|{2}|{3}", {health.get(), loot.get(), attack.get(), xp.get()}, "20|10|50|25"},
        {"the first of a type", "{0}", {attack.get(), secondAttack.get()}, "20"},
        {"a type the level lacks", "{0}|{3}", {attack.get()}, "20|0"},
        {"a format that does not fit shows as it is", "{0} {9}", {attack.get()}, "{0} {9}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BossForHireScript::BonusText(c.format, c.powerUps), c.text);
    }
}

TEST_F(PowerUpBossForHireTutorialScriptTest, TheBonusStepReplacesItsKeyWithTheFilledText) {
    OpenPowerUps();
    BossForHireScript* script = MakeScript();
    To(script, 2);
    EXPECT_EQ(script->Items[2].Text, "attack 20, health 10, xp 50, loot 25");
}

TEST_F(PowerUpBossForHireTutorialScriptTest, EachPartIsLiftedIntoItsStepOnceItsPopupShows) {
    OpenPowerUps();
    BossForHireScript* script = MakeScript();
    const struct {
        int shown;
        int step;
        std::vector<std::string> lifted;
    } cases[] = {
        {0, 1, {"PowerUps"}},
        {2, 3, {"PotionSlot"}},
        {4, 4, {"LuckyCharms"}},
        {4, 5, {"Next"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.shown));
        To(script, c.shown);
        EXPECT_EQ(Lifted(script, c.step), c.lifted);
    }
    EXPECT_TRUE(Lifted(script, 6).empty()) << "the boss list waits for its popup";
}

TEST_F(PowerUpBossForHireTutorialScriptTest, EqualIndexesActOnEveryRowThatHolds) {
    PowerUpPopup* popup = OpenPowerUps();
    GameObject* root = GameObject::Create("PowerUpBossForHireTutorial");
    root->SetActive(false);
    auto* script = root->AddComponent<BossForHireScript>();
    script->Items = std::vector<InterfaceTutorialScriptItem>(3);
    script->HighlightPanel = BossForHireChild(root, "Highlight");
    root->SetActive(true);
    // Every index at its default 1: step 0 lifts the items, the next button and the potion into step 1.
    To(script, 0);
    EXPECT_EQ(Lifted(script, 1), (std::vector<std::string>{"PowerUps", "Next", "PotionSlot"}));
    To(script, 1);
    EXPECT_TRUE(script->HasGranted());
    EXPECT_EQ(Lifted(script, 1), (std::vector<std::string>{"PowerUps", "Next", "PotionSlot", "LuckyCharms"}));
    EXPECT_EQ(popup->PowerUpBought.Count(), 1);
}

TEST_F(PowerUpBossForHireTutorialScriptTest, TheNextControlActsOnceAndOnlyTheBossForHirePopupMovesTheTutorialOn) {
    PowerUpPopup* popup = OpenPowerUps();
    BossForHireScript* script = MakeScript();
    To(script, 5);
    Wait(1.0f);
    ASSERT_TRUE(PlayerService::Instance()->Mock());
    script->OnPowerUpNext();
    script->OnPowerUpNext();
    EXPECT_FALSE(PlayerService::Instance()->Mock()) << "the bosses for hire come from the server";
    EXPECT_EQ(powerUpsConfirmed, 1) << "the popup goes on once";
    EXPECT_EQ(popup->ButtonNextTransform->GetTransform().Parent()->GetGameObject(), popup->GetGameObject()) << "the next button is given back";
    Corvane::UI::PopupHandler* popups = Corvane::UI::PopupHandler::Instance();
    auto* other = GameObject::Create("Other")->AddComponent<Corvane::UI::GenericConfirmationPopup>();
    popups->OnPopupOpened.Call(other);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 5) << "another popup does not move the tutorial on";
    BossForHirePopup* bossForHire = OpenBossForHire();
    popups->OnPopupOpened.Call(bossForHire);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 6);
    EXPECT_EQ(Lifted(script, 6), std::vector<std::string>{"BossListGrid"});
    EXPECT_EQ(Lifted(script, 7), std::vector<std::string>{"Next"});
    const int listening = popups->OnPopupOpened.Count();
    popups->OnPopupOpened.Call(bossForHire);
    EXPECT_EQ(popups->OnPopupOpened.Count(), listening) << "the popup's listener has gone";
}

TEST_F(PowerUpBossForHireTutorialScriptTest, TheFinishRecordsTheCurrentLevelThenConfirmsTheBossForHirePopup) {
    OpenPowerUps();
    BossForHireScript* script = MakeScript();
    To(script, 7);
    OpenBossForHire();
    Wait(1.0f);
    level.Id = 1107;
    AnswerOk(30);
    script->NextStep(0.2f);
    Step();
    EXPECT_EQ(bossForHireConfirmed, 0) << "not before the answer";
    EXPECT_FALSE(handler->Player->FinishedBossForHireTutorial);
    ASSERT_EQ(SentUrls().size(), 1u);
    EXPECT_NE(SentUrls()[0].find("api/player/finish_boss_for_hire_tutorial"), std::string::npos) << SentUrls()[0];
    const auto& body = transport->Sent()[0]->Data().Body;
    std::shared_ptr<TO::Tutorials::FinishBossForHireTutorialTO> sent;
    ASSERT_TRUE(Wire::MessagePackSerializer::TryDeserialize<TO::Tutorials::FinishBossForHireTutorialTO>(
        std::span<const std::uint8_t>(body.data(), body.size()), sent, nullptr));
    EXPECT_EQ(sent->PlayerId.value_or(""), "me");
    EXPECT_EQ(sent->LevelId, 1107) << "the level current at the finish";
    Wait(1.0f);
    EXPECT_TRUE(handler->Player->FinishedBossForHireTutorial);
    EXPECT_EQ(bossForHireConfirmed, 1);
}

TEST_F(PowerUpBossForHireTutorialScriptTest, AScriptGoneWhileItsFinishIsInFlightStillHasTheTutorialRecorded) {
    OpenPowerUps();
    BossForHireScript* script = MakeScript();
    To(script, 7);
    OpenBossForHire();
    Wait(1.0f);
    AnswerOk(2);
    script->NextStep(0.2f);
    Platform::Object::Destroy(script->GetGameObject());
    Wait(1.0f);
    EXPECT_TRUE(handler->Player->FinishedBossForHireTutorial);
    EXPECT_EQ(bossForHireConfirmed, 1) << "the player is not left on the popup";
}

TEST_F(PowerUpBossForHireTutorialScriptTest, AScriptGoneMidStepLeavesTheListsItWasOn) {
    PowerUpPopup* popup = OpenPowerUps();
    BossForHireScript* script = MakeScript();
    To(script, 1);
    Wait(1.0f);
    ASSERT_EQ(popup->PowerUpBought.Count(), 1);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(popup->PowerUpBought.Count(), 0);
    EXPECT_EQ(popup->PowerUpCancel.Count(), 0);
    popup->PowerUpBought.Call(Definition(holder, 0));

    BossForHireScript* second = MakeScript();
    To(second, 5);
    Wait(1.0f);
    second->OnPowerUpNext();
    Corvane::UI::PopupHandler* popups = Corvane::UI::PopupHandler::Instance();
    const int listening = popups->OnPopupOpened.Count();
    Platform::Object::Destroy(second->GetGameObject());
    Step();
    EXPECT_EQ(popups->OnPopupOpened.Count(), listening - 1);
    popups->OnPopupOpened.Call(OpenBossForHire());
}

TEST_F(PowerUpBossForHireTutorialScriptTest, AScriptGoneWhileItWaitsForAPopupLeavesNoWaiter) {
    BossForHireScript* script = MakeScript();
    To(script, 1);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    PowerUpPopup* popup = OpenPowerUps();
    Wait(1.0f);
    EXPECT_EQ(handler->Player->SoftCurrency(), 0);
    EXPECT_EQ(popup->PowerUpBought.Count(), 0);
}

}  // namespace
