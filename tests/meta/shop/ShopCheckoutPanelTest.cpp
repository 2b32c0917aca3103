// The shop checkout: the count and its buttons, holds that repeat 1 % faster, totals with the VIP
// price modifier and the VIP points of the whole ruby total, what is missing, the purchase report,
// and the faults around reports, holds, the opened event and late icons.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/ScopedSlot.h"
#include "meta/shop/ShopCheckoutPanel.h"
#include "net/records/vip_offers/VipConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Texture.h"
#include "player/handler/PlayerHandler.h"
#include "player/handler/PlayerItemsContext.h"
#include "player/model/AvatarComponent.h"
#include "support/EngineFixture.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Players::CurrencyType;
using Corvane::Shop::ShopCheckoutPanel;
using Corvane::Shop::ShopItemInfo;
using Platform::GameObject;

// Bundles and the popup templates, and the icon loads held until a test lets them arrive.
class CheckoutContent : public Corvane::UI::IUIContent, public Corvane::Players::IAvatarTextures {
public:
    // Looked up by asset name alone; the bundle name passed to LoadTemplate is ignored.
    std::unordered_map<std::string, GameObject*> Templates;
    // Each texture request in the order it was made, as asset name and callback. Entries are never
    // removed, so an index keeps meaning the same request for the whole test, whatever order the
    // answers come in.
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> Icons;

    std::optional<std::string> Text(std::string_view) const override { return std::nullopt; }
    // Bundles count as loaded at once, inside the call, so only textures have a delay that a test
    // controls.
    void LoadBundle(const std::string&, std::function<void()> loaded) override { loaded(); }
    void LoadTemplate(const std::string&, const std::string& assetName, std::function<void(GameObject*)> loaded) override {
        // A name without a template gets no answer at all: the callback is not run with null.
        if (auto it = Templates.find(assetName); it != Templates.end()) loaded(it->second);
    }
    void LoadTexture(const std::string&, const std::string& assetName, std::function<void(const std::string&)> loaded) override {
        Icons.emplace_back(assetName, std::move(loaded));
    }
    // The asset name doubles as the texture name handed back, which is why a test can compare
    // Icon->TextureName with a ShopIconPath. The index is not checked, so a test must know that
    // the request has been made.
    void Arrive(std::size_t index) { Icons[index].second(Icons[index].first); }
};

GameObject* CheckoutChild(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// Builds the least a shortage popup needs here: a panel, a title and a description, with no
// buttons. The tests read the description and close the popup through the PopupHandler.
GameObject* CheckoutPopupTemplate(const char* name) {
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    auto* popup = root->AddComponent<Corvane::UI::GenericConfirmationPopup>();
    popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    popup->PopupTitle = CheckoutChild(root, "Title")->AddComponent<Platform::UI::Label>();
    popup->PopupDescription = CheckoutChild(root, "Description")->AddComponent<Platform::UI::Label>();
    return root;
}

class ShopCheckoutPanelTest : public TestSupport::EngineFixture {
protected:
    // Global services come first (texts, UI content, VIP programme, player handler, items
    // context), then the checkout that draws on them. TearDown has to clear each of these globals
    // again, or they would leak into the next test.
    void SetUp() override {
        EngineFixture::SetUp();
        auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        // The filled title becomes {0} of the description, followed by the count and the item's
        // name: two rubies missing for three potions gives "2 rubies short", then "2 rubies short
        // for 3 Potion". The One variants take over when exactly one is missing.
        texts->Data = {{"PotionName", "Potion"},
                       {"ShopCheckoutRubyPopupTitle", "{0} rubies short"},
                       {"ShopCheckoutRubyPopupTitleOne", "one ruby short"},
                       {"ShopCheckoutRubyPopupDescription", "{0} for {1} {2}"},
                       {"ShopCheckoutGoldPopupTitle", "{0} gold short"},
                       {"ShopCheckoutGoldPopupTitleOne", "one gold short"},
                       {"ShopCheckoutGoldPopupDescription", "{0} for {1} {2}"}};
        Corvane::Localization::LocalizationUtil::Main = texts;
        content.Templates["RubiesPopup"] = CheckoutPopupTemplate("RubiesPopup");
        content.Templates["GoldPopup"] = CheckoutPopupTemplate("GoldPopup");
        Corvane::UI::UIContent::Install(&content);
        // The same object also serves the icons, through a slot that holds it until contentSlot is
        // reset.
        contentSlot.emplace(Corvane::Players::IAvatarTextures::Current, &content);
        popups = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();

        // Every player is at the tier of 0 points: potions 10 % cheaper, 0.15 VIP points a ruby.
        auto programme = std::make_shared<POCO::VIP::VipConfig>();
        programme->HardCurrencyToVipPointsRate = 0.15f;
        auto tier = std::make_shared<POCO::VIP::VipTierConfig>();
        tier->VipLevel = 1;
        tier->PermanentRewards = std::make_shared<POCO::VIP::VipPermanentRewardBundle>();
        // A change in percent, not a factor: -10 turns 10 rubies into 9 and 100 gold into 90.
        tier->PermanentRewards->PotionPriceMultiplier = -10.0f;
        programme->Tiers.emplace();
        programme->Tiers->push_back(tier);
        Corvane::Players::Player::VipProgramme = programme;
        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        Corvane::Players::PlayerItemsContext::Install();

        GameObject* root = GameObject::Create("Checkout");
        checkout = root->AddComponent<ShopCheckoutPanel>();
        checkout->Panel = CheckoutChild(root, "Panel")->AddComponent<Platform::UI::Panel>();
        checkout->ItemName = CheckoutChild(root, "Name")->AddComponent<Corvane::Localization::LocalizeLabel>();
        checkout->ItemDescription =
            CheckoutChild(root, "Description")->AddComponent<Corvane::Localization::LocalizeLabel>();
        checkout->ItemDiscount = CheckoutChild(root, "Discount")->AddComponent<Platform::UI::Label>();
        checkout->ItemCount = CheckoutChild(root, "Count")->AddComponent<Platform::UI::Label>();
        checkout->PriceHardLabel = CheckoutChild(root, "Hard")->AddComponent<Platform::UI::Label>();
        checkout->PriceSoftLabel = CheckoutChild(root, "Soft")->AddComponent<Platform::UI::Label>();
        checkout->VipPointsLabel = CheckoutChild(root, "Vip")->AddComponent<Platform::UI::Label>();
        checkout->Icon = CheckoutChild(root, "Icon")->AddComponent<Platform::UI::Texture>();
        checkout->DecreaseButton = CheckoutChild(root, "Minus")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        checkout->IncreaseButton = CheckoutChild(root, "Plus")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        checkout->Discount = CheckoutChild(root, "DiscountBadge");
        checkout->VipPointsHolder = CheckoutChild(root, "VipHolder");
        // The wait before a held button's first repeat, in seconds; the frame numbers in the hold
        // tests are worked out from it.
        checkout->CounterInterval = 0.2f;
        // The listeners are registered by address, so they are fixture members and not locals of
        // SetUp.
        checkout->OnComplete.Register(&heard);
        checkout->OnOpened.Register(&opened);

        potion.Id = 7;
        potion.Name = "PotionName";
        // Sold for both currencies, so one item can exercise BuyHard and BuySoft and fill both
        // price labels.
        potion.CurrencyType = POCO::CurrencyType::Both;
        potion.PriceHard = 10;
        potion.PriceSoft = 100;
        potion.ShopIconAssetBundlePath = "sprites/shop";
        potion.ShopIconPath = "Potion-Red";
    }
    // The items context goes before the player handler it was installed after. UIContent and the
    // texts stay in place until the engine fixture has torn down its objects, and are cleared
    // last.
    void TearDown() override {
        Corvane::Players::PlayerItemsContext::Release();
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Players::Player::VipProgramme.reset();
        contentSlot.reset();
        EngineFixture::TearDown();
        Corvane::UI::UIContent::Install(nullptr);
        Corvane::Localization::LocalizationUtil::Main.reset();
    }
    std::string Text(const Platform::ObjectRef<Platform::UI::Label>& label) const { return label->Text(); }
    // The fallback text makes a missing popup fail as a readable string comparison instead of a
    // null dereference.
    std::string PopupText() const {
        Corvane::UI::GenericConfirmationPopup* popup = popups->CurrentPopup();
        return popup != nullptr ? popup->PopupDescription->Text() : std::string("no popup");
    }

    using Report = std::tuple<int, int, CurrencyType>;
    // Appends every completion in order, so a test can check the sequence as well as the number of
    // reports. A closing arrives through the same event, with a count of 0 and CurrencyType::None.
    struct Heard {
        std::vector<Report>* into;
        void operator()(int id, int count, CurrencyType currency) const { into->emplace_back(id, count, currency); }
    };
    struct Opened {
        int* count;
        void operator()() const { ++*count; }
    };

    // Declared before contentSlot, because members are destroyed in reverse order and the slot
    // must not outlive the object it points to.
    CheckoutContent content;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IAvatarTextures*>> contentSlot;
    Corvane::UI::PopupHandler* popups = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
    ShopCheckoutPanel* checkout = nullptr;
    // A plain value that each test may alter before it passes it to Open.
    ShopItemInfo potion;
    std::vector<Report> reports;
    int openedEvents = 0;
    // Takes the address of reports, which is declared above it and so already exists.
    Heard heard{&reports};
    Opened opened{&openedEvents};
};

TEST_F(ShopCheckoutPanelTest, TheCountStaysWithinOneToAHundred) {
    EXPECT_FALSE(checkout->GetGameObject()->ActiveSelf()) << "hidden until its first opening";
    checkout->Open(potion);
    // The count opens at 1, so this press must change nothing.
    checkout->Decrement();
    EXPECT_EQ(checkout->Count(), 1);
    EXPECT_FALSE(checkout->DecreaseButton->IsActive());
    EXPECT_TRUE(checkout->IncreaseButton->IsActive());
    // Unclamped, 120 presses from 1 would reach 121.
    for (int i = 0; i < 120; ++i) checkout->Increment();
    EXPECT_EQ(checkout->Count(), 100);
    EXPECT_EQ(Text(checkout->ItemCount), "100");
    EXPECT_FALSE(checkout->IncreaseButton->IsActive());
    EXPECT_TRUE(checkout->DecreaseButton->IsActive());
}

TEST_F(ShopCheckoutPanelTest, AHeldPlusStepsAtOnceThenOnePercentFaster) {
    // Frames of 1/1024 s, exact in binary: the step after 0.2 s lands on frame 205, the next
    // 0.198 s later on frame 408 (at an unchanged 0.2 s it would wait until frame 410).
    constexpr float dt = 1.0f / 1024.0f;
    checkout->Open(potion);
    checkout->IncrementStart();
    EXPECT_EQ(checkout->Count(), 2) << "the first step comes with the press";
    // Frames are counted from the press. Each pair checks the last frame before a step and the
    // frame of the step itself, so a step that is one frame early or late fails.
    const struct {
        int frame;
        int count;
    } rows[] = {{204, 2}, {205, 3}, {407, 3}, {408, 4}};
    int frame = 0;
    for (const auto& row : rows) {
        // The rows hold absolute frames, so only the difference to the previous row is stepped.
        Step(row.frame - frame, dt);
        frame = row.frame;
        EXPECT_EQ(checkout->Count(), row.count) << "at frame " << row.frame;
    }
    checkout->IncrementStop();
    // Two seconds, enough for several repeats had the release not ended the hold.
    Step(10, 0.2f);
    EXPECT_EQ(checkout->Count(), 4);
    checkout->IncrementStart();
    // The press brings the count to 5, leaving 95 steps to the limit. The 400 frames are far more
    // than these need, so a hold without a limit would run past 100.
    Step(400, 0.2f);
    EXPECT_EQ(checkout->Count(), 100) << "a hold stops at 100";
}

TEST_F(ShopCheckoutPanelTest, TotalsTakeTheVipModifierAndPointsTheWholeRubyTotal) {
    potion.HasDiscount = true;
    // A fraction, shown as a percentage. It changes only the badge: the totals below are 3 x 9 and
    // 3 x 90, with no further 25 % taken off.
    potion.DiscountAmmount = 0.25f;
    checkout->Open(potion);
    checkout->Increment();
    checkout->Increment();
    EXPECT_EQ(Text(checkout->PriceHardLabel), "27") << "10 rubies at -10 %, three times";
    EXPECT_EQ(Text(checkout->PriceSoftLabel), "270");
    // 30 rubies at 0.15 are 4.5, rounded up to 5; rounding each unit would give 3 x 2 = 6.
    EXPECT_EQ(Text(checkout->VipPointsLabel), "5");
    // The price of one unit after the VIP modifier, not the total of 27 shown on the label.
    EXPECT_EQ(checkout->GetHardPrice(), 9);
    EXPECT_EQ(Text(checkout->ItemDiscount), "25%");
    EXPECT_TRUE(checkout->VipPointsHolder->ActiveSelf());

    // An eighth is exact in binary, so the value to round is truly 12.5 and the result depends on
    // the rounding rule alone.
    potion.DiscountAmmount = 0.125f;
    checkout->Open(potion);
    EXPECT_EQ(Text(checkout->ItemDiscount), "12%") << "12.5 rounds half to even";
}

TEST_F(ShopCheckoutPanelTest, AShortPurseSaysHowMuchIsMissing) {
    // Three potions cost 3 x 9 = 27 rubies, so 25 leaves two missing and 26 leaves one, which
    // selects the singular text.
    const struct {
        int rubies;
        const char* message;
    } rows[] = {{25, "2 rubies short for 3 Potion"}, {26, "one ruby short for 3 Potion"}};
    for (const auto& row : rows) {
        handler->Player->SetHardCurrency(row.rubies);
        // The second row opens a checkout that still stands at three. Its message again says 3
        // after two presses, so Open must put the count back to 1.
        checkout->Open(potion);
        checkout->Increment();
        checkout->Increment();
        checkout->BuyHard();
        // Gives the popup a few frames to open before its text is read.
        Step(3);
        EXPECT_EQ(PopupText(), row.message) << row.rubies << " rubies";
        EXPECT_TRUE(checkout->IsOpen()) << "the checkout stays open";
        EXPECT_TRUE(reports.empty());
        popups->ClosePopup();
        // Lets the closed popup go completely, so that the next row reads its own popup and not
        // this one.
        Step(30);
    }
    handler->Player->SetSoftCurrency(99);
    // The checkout is still open at three potions from the last row: 3 x 90 = 270 gold, less the
    // 99 held, leaves 171 missing.
    checkout->BuySoft();
    Step(3);
    EXPECT_EQ(PopupText(), "171 gold short for 3 Potion");
}

TEST_F(ShopCheckoutPanelTest, APurchaseIsReportedOnceThenTheClosing) {
    handler->Player->SetHardCurrency(100);
    checkout->Open(potion);
    checkout->Increment();
    checkout->Increment();
    checkout->BuyHard();
    // A second press during the fade-out. Without a guard it would add another purchase to the
    // reports.
    checkout->BuyHard();
    checkout->Increment();
    checkout->IncrementStart();
    // Two seconds for the fade to finish; the panel is checked as hidden afterwards, and the
    // closing must have followed the purchase in the reports.
    Step(20, 0.1f);
    EXPECT_EQ(reports, (std::vector<Report>{{7, 3, CurrencyType::Hard}, {7, 0, CurrencyType::None}}));
    EXPECT_EQ(checkout->Count(), 3) << "the count buttons do nothing after a purchase";
    EXPECT_FALSE(checkout->Panel->GetGameObject()->ActiveSelf()) << "faded out and hidden";
    checkout->Close();
    EXPECT_EQ(reports.size(), 2u) << "a closed checkout reports nothing";
}

TEST_F(ShopCheckoutPanelTest, OneHoldRunsAndItStopsAtClosing) {
    checkout->Open(potion);
    for (int i = 0; i < 9; ++i) checkout->Increment();
    checkout->IncrementStart();
    // Pressed while the plus is still held, with no IncrementStop between: the new hold has to
    // replace the old one.
    checkout->DecrementStart();
    Step(5, 0.2f);
    const int afterHolds = checkout->Count();
    // 10 after the nine taps; the plus's first step (11) and the minus's (10) come at their presses,
    // then the minus alone steps after each wait (0.2 s, then 1 % shorter each time): five steps in
    // the second of five 0.2 s frames.
    EXPECT_EQ(afterHolds, 5) << "only the second hold runs";
    // The minus is never released, so closing alone must end its hold.
    checkout->Close();
    Step(10, 0.2f);
    EXPECT_EQ(checkout->Count(), afterHolds) << "no hold runs on after closing";
}

TEST_F(ShopCheckoutPanelTest, ClosingBeforeTheOpenedEventCancelsIt) {
    checkout->Open(potion);
    // Closes 0.1 s after opening, while the opened event is still waiting. The next half second
    // would be long enough for it to fire, as the second opening shows by firing within 0.3 s.
    Step(1, 0.1f);
    checkout->Close();
    Step(5, 0.1f);
    EXPECT_EQ(openedEvents, 0);
    checkout->Open(potion);
    Step(3, 0.1f);
    // Exactly one: the reopening raises its own event, and the cancelled one does not turn up
    // late.
    EXPECT_EQ(openedEvents, 1);
}

TEST_F(ShopCheckoutPanelTest, AnIconArrivingLateIsDropped) {
    checkout->Open(potion);
    ShopItemInfo elixir = potion;
    elixir.Id = 8;
    elixir.ShopIconPath = "Elixir-Blue";
    checkout->Open(elixir);
    // An assertion that ends the test, because Arrive indexes the list unchecked.
    ASSERT_EQ(content.Icons.size(), 2u);
    // Answered in reverse: the elixir's icon first, then the potion's, which by now belongs to an
    // item no longer shown.
    content.Arrive(1);
    content.Arrive(0);
    EXPECT_EQ(checkout->Icon->TextureName, "Elixir-Blue") << "the first item's icon must not cover the second's";

    // Makes the third request, index 2, which stays unanswered until the checkout has been
    // destroyed.
    checkout->Open(potion);
    Platform::Object::Destroy(checkout->GetGameObject());
    Step();
    content.Arrive(2);
    // Under the address sanitizer, an icon that reached the destroyed checkout would fail here.
}

}  // namespace
