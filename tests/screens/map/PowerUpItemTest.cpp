// The looks of one power-up offer: the price coloured by its currency, the currency icon named by a
// localised text, the VIP badge of a ruby price, and the widgets, buttons, label and icon tint of the
// buy, bought and unavailable looks.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "meta/powerups/PowerUpAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "screens/map/entry/PowerUpItem.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::GUI::Panels::PowerUpItem;
using Platform::GameObject;

// Checks a single offer apart from its popup. MakeItem wires an item with every part the looks
// touch, and the table test sets an offer on it, optionally moves it to the bought or unavailable
// look, lets frames pass and compares each part. Prices, VIP points and texts come from the
// fixture's rate and localised texts, so the expected values in the table depend on SetUp.
class PowerUpItemTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        // Points are rounded up: a price of 7 rubies gives ceil(3.5) = 4, the "4" in the table.
        vip->HardCurrencyToVipPointsRate = 0.5f;
        // The currency icons are named by the texts of these keys, in every language.
        texts->Data["GenericGoldCaps"] = "GOLD";
        texts->Data["GenericRubyCaps"] = "RUBIES";
        // These two share one label, LabelBought, which stays empty while the item is on offer.
        texts->Data["GenericBought"] = "Bought!";
        texts->Data["GenericUnavailable"] = "Not here";
    }
    PowerUpItem* MakeItem() {
        GameObject* object = GameObject::Create("Item");
        auto* item = object->AddComponent<PowerUpItem>();
        // Gives each part a child object of its own, so that switching one off or fading it leaves
        // the others as they are.
        auto part = [&](const char* name) {
            GameObject* child = GameObject::Create(name);
            child->GetTransform().SetParent(&object->GetTransform());
            return child;
        };
        item->LabelPrice = part("Price")->AddComponent<Platform::UI::Label>();
        item->LabelBought = part("Bought")->AddComponent<Platform::UI::Label>();
        item->CurrencySprite = part("Currency")->AddComponent<Platform::UI::Sprite>();
        item->PowerUpIcon = part("Icon")->AddComponent<Platform::UI::Sprite>();
        item->ButtonBuy = part("Buy")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        item->ButtonCancel = part("Cancel")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        item->BuyWidget = part("BuyLook")->AddComponent<Platform::UI::Widget>();
        item->BoughtWidget = part("BoughtLook")->AddComponent<Platform::UI::Widget>();
        item->UnavailableWidget = part("UnavailableLook")->AddComponent<Platform::UI::Widget>();
        item->VipPointGameObject = part("Vip");
        // Sits on the badge object itself, so it disappears with the badge but keeps its text.
        item->VipPointsLabel = item->VipPointGameObject->AddComponent<Platform::UI::Label>();
        return item;
    }
};

TEST_F(PowerUpItemTest, LooksByCurrencyAndState) {
    // What follows Setup: nothing, DisableBuy or Unavailable.
    enum class Then { Offer, Book, Withdraw };
    const struct {
        const char* name;
        // 1 is gold and 2 is rubies, as in the catalogue entries.
        int currency;
        int price;
        Then then;
        // The price inside a colour tag; the colour depends on the currency and stays the same in
        // the bought and unavailable looks.
        const char* priceText;
        const char* currencySprite;
        // Separate from the points text because the two can differ: an unavailable ruby offer
        // hides the badge while its label still reads "4".
        bool vipShown;
        const char* vipPoints;
        bool buyOn;
        bool cancelOn;
        const char* boughtText;
        bool grey;
        // Exactly one of the three looks is opaque in each row.
        float buyAlpha, boughtAlpha, unavailableAlpha;
    } rows[] = {
        {"gold, on offer", 1, 40, Then::Offer, "[FFCD63]40[-]", "GOLD", false, "", true, false, "", false, 1, 0, 0},
        {"rubies, on offer", 2, 7, Then::Offer, "[FF5858]7[-]", "RUBIES", true, "4", true, false, "", false, 1, 0, 0},
        {"rubies, bought", 2, 7, Then::Book, "[FF5858]7[-]", "RUBIES", true, "4", false, true, "Bought!", true, 0, 1, 0},
        {"gold, unavailable", 1, 40, Then::Withdraw, "[FFCD63]40[-]", "GOLD", false, "", false, false, "Not here", true, 0, 0, 1},
        {"rubies, unavailable", 2, 7, Then::Withdraw, "[FF5858]7[-]", "RUBIES", false, "4", false, false, "Not here", true, 0, 0, 1},
    };
    for (const auto& row : rows) {
        // A new item per row, so no look carries over from the row before.
        PowerUpItem* item = MakeItem();
        // Lets the item start before it is given an offer.
        Step();
        Corvane::PowerUps::PowerUpAsset powerUp;
        powerUp.Type = Corvane::PowerUps::PowerUpType::Health;
        powerUp.CurrencyType = row.currency;
        powerUp.Price = row.price;
        powerUp.SpriteName = "PowerUp-Health";
        item->Setup(&powerUp);
        if (row.then == Then::Book) item->DisableBuy();
        if (row.then == Then::Withdraw) item->Unavailable();
        // The alphas are compared with their end values of 0 and 1, so any fade has to be over by
        // now.
        Step(20);
        EXPECT_EQ(item->LabelPrice->Text(), row.priceText) << row.name;
        EXPECT_EQ(item->CurrencySprite->SpriteName, row.currencySprite) << row.name;
        EXPECT_EQ(item->PowerUpIcon->SpriteName, "PowerUp-Health") << row.name;
        EXPECT_EQ(item->VipPointGameObject->ActiveSelf(), row.vipShown) << row.name;
        EXPECT_EQ(item->VipPointsLabel->Text(), row.vipPoints) << row.name;
        EXPECT_EQ(item->ButtonBuy->IsActive(), row.buyOn) << row.name;
        EXPECT_EQ(item->ButtonCancel->IsActive(), row.cancelOn) << row.name;
        EXPECT_EQ(item->LabelBought->Text(), row.boughtText) << row.name;
        // Compared as a flag, so the rows on offer also prove that the icon is not grey.
        EXPECT_EQ(item->PowerUpIcon->GetColor() == Platform::Color::gray, row.grey) << row.name;
        EXPECT_FLOAT_EQ(item->BuyWidget->Alpha(), row.buyAlpha) << row.name;
        EXPECT_FLOAT_EQ(item->BoughtWidget->Alpha(), row.boughtAlpha) << row.name;
        EXPECT_FLOAT_EQ(item->UnavailableWidget->Alpha(), row.unavailableAlpha) << row.name;
    }
}

}  // namespace
