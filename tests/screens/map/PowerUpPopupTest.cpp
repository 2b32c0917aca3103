// The power-up popup: purchases booked and given back, the lucky-charm choice, and the warnings of
// Next.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/HolderAssetRows.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/entry/PowerUpItem.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "support/HeldTemplateContent.h"
#include "support/MapScreenFixture.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::GUI::Panels::PowerUpItem;
using Corvane::GUI::Panels::PowerUpPopup;
using Corvane::PowerUps::PowerUpAsset;
using Corvane::PowerUps::PowerUpType;
using Platform::GameObject;

// Runs the popup against a known purse of 100 gold, 10 rubies and 40 VIP points, and a catalogue
// of three power-ups whose prices come from the level. Tests buy and cancel through the popup's
// items or answer the popup itself, then compare Now() with a Purse written as gold, rubies, VIP
// points. The popup reports its answers through a callback into a list, so both the answer and the
// number of answers can be checked.
class PowerUpPopupTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        holder = Corvane::Utils::ConfigAssetHolder::Instance();
        health = Asset(1, PowerUpType::Health, 2, 0.25f);
        attack = Asset(2, PowerUpType::AttackPower, 2, 0.1f);
        gold = Asset(3, PowerUpType::Loot, 1, 0.5f);
        // The catalogue shares these objects with the fixture, so prices the popup writes can be
        // read back through the members. There is no Xp entry, though the popup gets an Xp item.
        holder->Edit<Corvane::PowerUps::Slots::PowerUps>() = {health, attack, gold};
        level.Id = 12;
        level.PowerUpHealthPrice = 3;
        level.PowerUpAttackPrice = 3;
        level.PowerUpLootPrice = 40;
        level.LuckyCharmRate = 2;
        // A static pointer to a member of this fixture; TearDown clears it before the level is
        // destroyed.
        Corvane::Level::LevelManager::CurrentLevel = &level;
        vip->HardCurrencyToVipPointsRate = 0.5f;
        handler->Player->SetCurrentBoss(boss);
        handler->Player->SetSoftCurrency(100);
        handler->Player->SetHardCurrency(10);
        handler->Player->VipData->VipPoints = 40;
        // Comes last because MakePopup calls Setup, which needs the catalogue and the level's
        // prices in place.
        popup = MakePopup();
    }
    void TearDown() override {
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        // Static too, and set by one of the tests; left alone, it would make later tests run as if
        // a tutorial were playing.
        PowerUpPopup::TutorialRunning = nullptr;
        MapScreenFixture::TearDown();
    }

    // Leaves the price unset, since the popup's Setup copies it from the level.
    static std::shared_ptr<PowerUpAsset> Asset(int id, PowerUpType type, int currency, float multiplier) {
        auto asset = std::make_shared<PowerUpAsset>();
        asset->Id = id;
        asset->Type = type;
        asset->CurrencyType = currency;
        asset->Multiplier = multiplier;
        asset->SpriteName = "PowerUp" + std::to_string(id);
        return asset;
    }

    // Builds the popup inactive and wakes it once its items are listed. The items get just a
    // multiplier label and a buy button, so buying and cancelling must also work without the other
    // widgets.
    PowerUpPopup* MakePopup() {
        GameObject* root = GameObject::Create("PowerUpPopup");
        root->SetActive(false);
        auto* made = root->AddComponent<PowerUpPopup>();
        for (PowerUpType type : {PowerUpType::Health, PowerUpType::AttackPower, PowerUpType::Loot, PowerUpType::Xp}) {
            GameObject* object = GameObject::Create("Item");
            object->GetTransform().SetParent(&root->GetTransform());
            auto* item = object->AddComponent<PowerUpItem>();
            // The popup matches catalogue entries to items by this type.
            item->Type = type;
            item->LabelMultiplier = object->AddComponent<Platform::UI::Label>();
            GameObject* buy = GameObject::Create("Buy");
            buy->GetTransform().SetParent(&object->GetTransform());
            // Gives the button an area to be touched, which the test that taps it needs.
            buy->AddComponent<Platform::UI::TouchArea>();
            item->ButtonBuy = buy->AddComponent<Corvane::UI::UIButtonEnhanced>();
            made->PowerUpItems.emplace_back(item);
        }
        root->SetActive(true);
        // Records true when the popup goes on and false when it is cancelled.
        made->Callback = [this](bool confirmed, Corvane::UI::GenericConfirmationPopup*) { answers.push_back(confirmed); };
        made->Setup(&level);
        // The buttons bind when the popup starts.
        Step();
        return made;
    }
    // Finds the item of a type in the fixture's popup, or null if it has none.
    PowerUpItem* Item(PowerUpType type) const {
        for (const auto& item : popup->PowerUpItems) {
            if (item->Type == type) return item.Get();
        }
        return nullptr;
    }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    std::shared_ptr<PowerUpAsset> health, attack, gold;
    Corvane::Level::Level level;
    // Owned by its game object, not by the fixture: once that object is destroyed, this pointer
    // must not be used.
    PowerUpPopup* popup = nullptr;
    std::vector<bool> answers;
};

TEST_F(PowerUpPopupTest, SetupWritesTheLevelsPricesAndOffersEachPowerUpOnItsItem) {
    EXPECT_EQ(health->Price, 3);
    EXPECT_EQ(gold->Price, 40);
    EXPECT_EQ(Item(PowerUpType::Health)->PowerUp(), health.get());
    // The multiplier is a fraction shown as a percentage: 0.25 becomes +25%.
    EXPECT_EQ(Item(PowerUpType::Health)->LabelMultiplier->Text(), "+25%");
    EXPECT_EQ(Item(PowerUpType::AttackPower)->LabelMultiplier->Text(), "+10%");
    // No catalogue entry: the item stays as its template shows it.
    EXPECT_EQ(Item(PowerUpType::Xp)->PowerUp(), nullptr);
}

TEST_F(PowerUpPopupTest, BuyingAndCancellingInTheItemLeavesEverythingAsItWas) {
    const Purse before = Now();
    // A real tap also proves that the button was bound when the popup started; the other tests
    // call Buy directly.
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Item(PowerUpType::Health)->ButtonBuy->GetGameObject()).Reached);
    // 10 - 3 rubies leaves 7, and ceil(3 * 0.5) = 2 points bring 40 to 42.
    EXPECT_EQ(Now(), (Purse{100, 7, 42}));
    EXPECT_EQ(popup->HardCurrencySpent, 3);
    // Holds the catalogue's own objects, so pointers are compared.
    EXPECT_EQ(popup->SelectedPowerUps, (std::vector<const PowerUpAsset*>{health.get()}));
    EXPECT_FLOAT_EQ(popup->PowerUpsMultipliers().at(PowerUpPopup::StatIndex::Health), 0.25f);
    Item(PowerUpType::Health)->Cancel();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(popup->HardCurrencySpent, 0);
    EXPECT_TRUE(popup->SelectedPowerUps.empty());
    EXPECT_TRUE(popup->PowerUpsMultipliers().empty());

    // The same for gold, which earns no VIP points.
    attack->CurrencyType = 1;
    // Changed on the level, not on the asset, because the next Setup overwrites the asset's price
    // with the level's.
    level.PowerUpAttackPrice = 40;
    popup->Setup(&level);
    Item(PowerUpType::AttackPower)->Buy();
    EXPECT_EQ(Now(), (Purse{60, 10, 40}));
    EXPECT_EQ(popup->SoftCurrencySpent, 40);
    Item(PowerUpType::AttackPower)->Cancel();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(popup->SoftCurrencySpent, 0);
}

TEST_F(PowerUpPopupTest, CancellingThePopupGivesBackWhatThisOpeningTookOnce) {
    const Purse before = Now();
    Item(PowerUpType::Health)->Buy();
    Item(PowerUpType::AttackPower)->Buy();
    // Each ruby price of 3 earns ceil(1.5) = 2 points: 4 in all, where the ruby total of 6 would earn 3.
    EXPECT_EQ(Now(), (Purse{100, 4, 44}));
    EXPECT_EQ(popup->VipPointsEarned, 4);
    // Takes back the 4 points counted per purchase. Working them out again from the 6 rubies would
    // take back 3 and leave the player a point ahead.
    popup->Cancel();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(Now(), before);
    // A second cancel must neither refund again, which would create currency, nor report a second
    // answer.
    popup->Cancel();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PowerUpPopupTest, APlayerShortOfThePriceBooksNothing) {
    handler->Player->SetHardCurrency(2);
    Item(PowerUpType::Health)->Buy();
    EXPECT_EQ(Now(), (Purse{100, 2, 40}));
    EXPECT_TRUE(popup->SelectedPowerUps.empty());
    // The item must not look bought when nothing was booked.
    EXPECT_EQ(Item(PowerUpType::Health)->CurrentLook(), PowerUpItem::Look::Buy);
}

// A player short of the price visits the shop first; what comes back is checked against the price
// again, so a pack too small books nothing and one large enough books the power-up.
TEST_F(PowerUpPopupTest, AShopVisitBooksThePowerUpOnlyWhenThePurseNowHoldsThePrice) {
    // Lives on this test's stack, so it is uninstalled at the end, before it goes out of scope.
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    GameObject* shop = GameObject::Create("RubiesShop");
    shop->SetActive(false);
    shop->AddComponent<Corvane::UI::GenericConfirmationPopup>()->PopupDescription = shop->AddComponent<Platform::UI::Label>();
    content.Templates["RubiesPopup"] = shop;
    auto* popups = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
    // The placeholder takes the missing amount, 3 - 2 = 1, not the price.
    texts->Data["PowerUpNeedRubies"] = "{0} rubies short";
    handler->Player->SetHardCurrency(2);
    PowerUpItem* item = Item(PowerUpType::Health);
    // One trip to the shop: Buy asks for the shop popup, Arrive delivers its held template, and a
    // few frames let it open.
    auto visit = [&](int rubiesBought) {
        item->Buy();
        content.Arrive();
        Step(3);
        Corvane::UI::GenericConfirmationPopup* opened = popups->CurrentPopup();
        EXPECT_NE(opened, nullptr);
        // Ends the visit here, as the lines below would dereference null.
        if (opened == nullptr) return;
        EXPECT_EQ(opened->PopupDescription->Text(), "1 rubies short");
        // The rubies are added before Confirm, because the confirmation is what makes the popup
        // check the purse again.
        handler->Player->SetHardCurrency(handler->Player->HardCurrency() + rubiesBought);
        opened->Confirm();
        Step(3);
    };

    // The shop says a pack was bought, but the purse still lacks the price.
    visit(0);
    EXPECT_EQ(Now(), (Purse{100, 2, 40}));
    EXPECT_TRUE(popup->SelectedPowerUps.empty());
    EXPECT_EQ(item->CurrentLook(), PowerUpItem::Look::Buy);

    visit(5);
    // 2 + 5 rubies cover the price of 3 and leave 4.
    EXPECT_EQ(Now().hard, 4);
    EXPECT_EQ(popup->SelectedPowerUps.size(), 1u);
    EXPECT_EQ(item->CurrentLook(), PowerUpItem::Look::Bought);
    Corvane::UI::UIContent::Install(nullptr);
}

TEST_F(PowerUpPopupTest, NextWarnsOfWhatTheBossIsShortOf) {
    const struct {
        // The two flags say what the boss is short of; with neither set both keys are empty, which
        // means no warning.
        bool potions;
        bool charms;
        const char* title;
        const char* description;
    } rows[] = {
        {true, true, "NoPotionOrLuckCharmWarningPopupTitle", "NoPotionOrLuckCharmWarningPopupDescription"},
        {true, false, "NoPotionWarningPopupTitle", "NoPotionWarningPopupDescription"},
        {false, true, "NoLuckCharmWarningPopupTitle", "NoLuckCharmWarningPopupDescription"},
        {false, false, "", ""},
    };
    for (const auto& row : rows) {
        const auto warning = PowerUpPopup::WarningFor(row.potions, row.charms);
        EXPECT_EQ(warning.TitleKey, row.title) << row.potions << row.charms;
        EXPECT_EQ(warning.DescriptionKey, row.description) << row.potions << row.charms;
    }
}

TEST_F(PowerUpPopupTest, NextGoesOnWithTheChosenCharmsWhenNothingIsShortOrATutorialRuns) {
    playerAndBoss->MaxUsablePotionsPerLevel = 3;
    // Three equipped of a limit of three, so the boss is not short of potions.
    boss->EquipedPotion = Corvane::Units::Items::BossInformation::EquipedPotionInfo{5, 3};
    popup->LuckyCharmWidget.CurrentSelectedLuckyCharm = 2;
    // Zeroed first, so the 2 checked below can only have been written by Next.
    Corvane::Level::LevelManager::LuckyCharmAmmountSelected = 0;
    popup->Next();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(Corvane::Level::LevelManager::LuckyCharmAmmountSelected, 2);

    // Short of potions, but a tutorial plays on.
    popup->ResetReport();
    // With no potion equipped the boss is short, so the running tutorial is what lets Next pass
    // without a warning.
    boss->EquipedPotion.reset();
    PowerUpPopup::TutorialRunning = [] { return true; };
    popup->Next();
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

TEST_F(PowerUpPopupTest, AnItemOrABossThatOutlivesThePopupReachesNothing) {
    auto* item = Item(PowerUpType::Health);
    // Detached from the popup's root, so that destroying the popup leaves the item alive.
    item->GetTransform()->SetParent(nullptr);
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    ASSERT_NE(item, nullptr);
    const Purse before = Now();
    // With the popup alive this would book the power-up, and the popup also follows the boss's
    // lucky charm. Both calls must now end without touching the purse or the destroyed popup.
    item->Bought();
    boss->SetLuckyCharm(5);
    EXPECT_EQ(Now(), before);
}

}  // namespace
