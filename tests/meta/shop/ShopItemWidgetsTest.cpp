// The shop's item widgets: the price group and texts of each currency, the extra ribbon, the
// description fold-out, the buy report, and the gold widget's event amount fading in and out with
// the timed gold event.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "meta/shop/ShopItemConsumable.h"
#include "meta/shop/ShopItemGold.h"
#include "net/records/vip_offers/VipConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "player/handler/PlayerHandler.h"
#include "player/handler/PlayerItemsContext.h"
#include "player/model/Player.h"
#include "support/EventCalendarFixture.h"

namespace {

using Corvane::GUI::Panels::ShopItemBase;
using Corvane::GUI::Panels::ShopItemGold;
using Corvane::Shop::ShopItemInfo;
using Platform::GameObject;

GameObject* WidgetChild(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// Builds a widget with every field the price, description and ribbon code uses, each on a child of
// its own so that groups can be switched separately. W has to offer all the fields assigned here.
// Those of the gold widget alone, such as GoldAmmountText, stay unset, and a test that needs them
// adds them itself.
template <class W>
W* BuildWidget() {
    GameObject* root = GameObject::Create("Item");
    auto* item = root->AddComponent<W>();
    item->SoftGroup = WidgetChild(root, "Soft");
    item->HardGroup = WidgetChild(root, "Hard");
    item->BothGroup = WidgetChild(root, "Both");
    item->CashGroup = WidgetChild(root, "Cash");
    item->VipPointsGroup = WidgetChild(root, "Vip");
    item->SoftLabel = WidgetChild(root, "SoftLabel")->template AddComponent<Platform::UI::Label>();
    item->HardLabel = WidgetChild(root, "HardLabel")->template AddComponent<Platform::UI::Label>();
    item->VipLabel = WidgetChild(root, "VipLabel")->template AddComponent<Platform::UI::Label>();
    item->CashLabel = WidgetChild(root, "CashLabel")->template AddComponent<Platform::UI::Label>();
    item->SoftLabelBoth = WidgetChild(root, "SoftBoth")->template AddComponent<Platform::UI::Label>();
    item->HardLabelBoth = WidgetChild(root, "HardBoth")->template AddComponent<Platform::UI::Label>();
    item->InfoHolder = WidgetChild(root, "Info");
    item->InfoDescriptionContainer = WidgetChild(root, "FoldOut")->template AddComponent<Platform::UI::Panel>();
    item->DiscountHolder = WidgetChild(root, "Discount");
    item->DiscountText = WidgetChild(root, "DiscountText")->template AddComponent<Platform::UI::Label>();
    return item;
}

// Builds on the event calendar fixture for its texts, movable clock and event rotation. No shop
// panel is involved: the widgets are set up directly and their callbacks heard by the tests.
class ShopItemWidgetsTest : public TestSupport::EventCalendarFixture {
protected:
    void SetUp() override {
        EventCalendarFixture::SetUp();
        texts->Data["GenericExtra"] = "Extra";
        auto programme = std::make_shared<POCO::VIP::VipConfig>();
        // Half a VIP point per ruby makes a price of 9 rubies worth 4.5 points, which the widget
        // shows as 5. The price table below relies on this rate.
        programme->HardCurrencyToVipPointsRate = 0.5f;
        Corvane::Players::Player::VipProgramme = programme;
    }
    void TearDown() override {
        Corvane::Players::Player::VipProgramme.reset();
        // The language is a static that the ribbon test leaves on another value, so it is put back
        // for the tests that follow.
        Corvane::Localization::LocalizationUtil::CurrentLanguage = Corvane::Localization::SystemLanguage::English;
        EventCalendarFixture::TearDown();
    }
    // The id is fixed at 4, which the buy report test expects to hear back. Prices that do not
    // belong to the currency may be filled in as well; the widget has to ignore them.
    static ShopItemInfo Entry(POCO::CurrencyType currency, int soft, int hard, float money = 0.0f) {
        ShopItemInfo info;
        info.Id = 4;
        info.CurrencyType = currency;
        info.PriceSoft = soft;
        info.PriceHard = hard;
        info.PriceMoney = money;
        return info;
    }
    // Which groups show, in the order gold, rubies, both, cash, VIP points.
    static std::vector<bool> Groups(const ShopItemBase& item) {
        return {item.SoftGroup->ActiveSelf(), item.HardGroup->ActiveSelf(), item.BothGroup->ActiveSelf(),
                item.CashGroup->ActiveSelf(), item.VipPointsGroup->ActiveSelf()};
    }
};

TEST_F(ShopItemWidgetsTest, EachCurrencyShowsItsPriceGroup) {
    using C = POCO::CurrencyType;
    auto* item = BuildWidget<Corvane::GUI::Panels::ShopItemConsumable>();
    // Each row names the label to read by member pointer, and a second one where the price has two
    // texts; a null second skips that check. A single price of zero moves to the cash group as
    // "Free", whereas a double price keeps its group and puts "Free" on the side that costs
    // nothing. VIP points and fragment tickets end as "Free" too, even with prices of 10 and 10.
    const struct {
        ShopItemInfo info;
        std::vector<bool> groups;
        const Platform::ObjectRef<Platform::UI::Label> ShopItemBase::* label;
        const char* text;
        const Platform::ObjectRef<Platform::UI::Label> ShopItemBase::* second;
        const char* secondText;
    } rows[] = {
        {Entry(C::Soft, 150, 0), {true, false, false, false, false}, &ShopItemBase::SoftLabel, "150", nullptr, ""},
        {Entry(C::Soft, 0, 0), {false, false, false, true, false}, &ShopItemBase::CashLabel, "Free", nullptr, ""},
        {Entry(C::Hard, 0, 9), {false, true, false, false, true}, &ShopItemBase::HardLabel, "9", &ShopItemBase::VipLabel, "5"},
        {Entry(C::Hard, 0, 0), {false, false, false, true, false}, &ShopItemBase::CashLabel, "Free", nullptr, ""},
        {Entry(C::Both, 0, 5), {false, false, true, false, false}, &ShopItemBase::SoftLabelBoth, "Free", &ShopItemBase::HardLabelBoth, "5"},
        {Entry(C::Both, 20, 0), {false, false, true, false, false}, &ShopItemBase::SoftLabelBoth, "20", &ShopItemBase::HardLabelBoth, "Free"},
        {Entry(C::Money, 0, 0, 4.99f), {false, false, false, true, false}, &ShopItemBase::CashLabel, "$4.99", nullptr, ""},
        {Entry(C::Money, 0, 0, 2.0f), {false, false, false, true, false}, &ShopItemBase::CashLabel, "$2", nullptr, ""},
        {Entry(C::Money, 0, 0, 0.0f), {false, false, false, true, false}, &ShopItemBase::CashLabel, "Free", nullptr, ""},
        {Entry(C::VipPoints, 10, 10), {false, false, false, true, false}, &ShopItemBase::CashLabel, "Free", nullptr, ""},
        {Entry(C::FragmentTicket, 10, 10), {false, false, false, true, false}, &ShopItemBase::CashLabel, "Free", nullptr, ""},
    };
    int row = 0;
    for (const auto& r : rows) {
        // One widget runs through all rows, so each Setup must also hide the group that the row
        // before had shown.
        item->Setup(r.info);
        EXPECT_EQ(Groups(*item), r.groups) << "row " << row;
        EXPECT_EQ((item->*r.label)->Text(), r.text) << "row " << row;
        if (r.second != nullptr) {
            EXPECT_EQ((item->*r.second)->Text(), r.secondText) << "row " << row;
        }
        ++row;
    }
    auto* gold = BuildWidget<ShopItemGold>();
    gold->Setup(Entry(C::Soft, 0, 0));
    // The gold widget replaces the plain "Free" with a wording of its own.
    EXPECT_EQ(gold->CashLabel->Text(), "Free Gold");
}

TEST_F(ShopItemWidgetsTest, TheExtraRibbonShowsThePercentAndTheWordWithSpacingByLanguage) {
    auto* item = BuildWidget<Corvane::GUI::Panels::ShopItemConsumable>();
    ShopItemInfo info = Entry(POCO::CurrencyType::Soft, 10, 0);
    info.HasDiscount = true;
    // A fraction, not a percentage: 0.25 is shown as 25%.
    info.DiscountAmmount = 0.25f;
    item->Setup(info);
    EXPECT_TRUE(item->DiscountHolder->ActiveSelf());
    EXPECT_EQ(item->DiscountText->Text(), "25%\nExtra");
    EXPECT_TRUE(item->DiscountText->UseFloatSpacing);
    using Corvane::Localization::SystemLanguage;
    // German comes last on purpose: after Japanese and Russian have switched the spacing off, it
    // has to come back on.
    for (SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::Russian, SystemLanguage::German}) {
        Corvane::Localization::LocalizationUtil::CurrentLanguage = language;
        // Setup is not called again, so the ribbon has to follow the language from this event
        // alone.
        Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
        EXPECT_EQ(item->DiscountText->UseFloatSpacing, language == SystemLanguage::German) << static_cast<int>(language);
    }
    info.HasDiscount = false;
    item->Setup(info);
    EXPECT_FALSE(item->DiscountHolder->ActiveSelf());
}

TEST_F(ShopItemWidgetsTest, TheFoldOutOpensAndClosesAndAReopeningStopsThePendingClose) {
    auto* item = BuildWidget<Corvane::GUI::Panels::ShopItemConsumable>();
    ShopItemInfo info = Entry(POCO::CurrencyType::Soft, 10, 0);
    info.HasDescription = true;
    item->Setup(info);
    EXPECT_TRUE(item->InfoHolder->ActiveSelf());
    Platform::UI::Panel* foldOut = item->InfoDescriptionContainer.Get();
    EXPECT_FALSE(foldOut->GetGameObject()->ActiveSelf());
    int shown = 0;
    // The counter is registered by address and called as const, so it counts through a pointer to
    // a variable of the test.
    struct Counter {
        int* count;
        void operator()() const { ++*count; }
    } counter{&shown};
    item->OnShowDescription.Register(&counter);
    item->ToggleDescription();
    // 0.3 s is enough for the fold-out to be fully opaque.
    Step(3, 0.1f);
    EXPECT_TRUE(foldOut->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(foldOut->Alpha, 1.0f);
    // Closing hides the object only after 0.2 s. The reopening comes after 0.1 s, and the 0.5 s
    // that follow run well past the moment when the first close would have hidden it.
    item->ToggleDescription();
    Step(1, 0.1f);
    item->ToggleDescription();  // reopened within 0.2 s
    Step(5, 0.1f);
    EXPECT_TRUE(item->DescriptionOpen());
    EXPECT_TRUE(foldOut->GetGameObject()->ActiveSelf()) << "the pending deactivation was stopped";
    item->ToggleDescription();
    Step(3, 0.1f);
    EXPECT_FALSE(foldOut->GetGameObject()->ActiveSelf()) << "closed: inactive 0.2 s later";
    // Every toggle is reported, closing ones included: open, close, reopen, close.
    EXPECT_EQ(shown, 4);
}

TEST_F(ShopItemWidgetsTest, TheBuyButtonsReportTheEntryAndTheCurrency) {
    auto* item = BuildWidget<Corvane::GUI::Panels::ShopItemConsumable>();
    // An entry with both prices, so that either button is a valid way to buy it.
    item->Setup(Entry(POCO::CurrencyType::Both, 10, 2));
    std::vector<std::tuple<int, Corvane::Players::CurrencyType>> heard;
    struct Heard {
        std::vector<std::tuple<int, Corvane::Players::CurrencyType>>* into;
        void operator()(ShopItemInfo info, Corvane::Players::CurrencyType currency) const { into->emplace_back(info.Id, currency); }
    } listener{&heard};
    item->OnBuyItem.Register(&listener);
    item->BuyHard();
    item->BuySoft();
    // The currency reported is that of the button pressed, not the entry's own Both, and the
    // reports come in the order of the taps.
    EXPECT_EQ(heard, (std::vector<std::tuple<int, Corvane::Players::CurrencyType>>{{4, Corvane::Players::CurrencyType::Hard},
                                                                                    {4, Corvane::Players::CurrencyType::Soft}}));
}

TEST_F(ShopItemWidgetsTest, TheGoldWidgetShowsTheEventAmountWhileAGoldEventRuns) {
    // Gold comes first with a length of 3 and Xp follows with 2, so Day(0, 1) lies in the gold
    // event and Day(3, 1), used further down, in the Xp event.
    Rotation({{Type::SoftCurrency, 3}, {Type::Xp, 2}}, {Type::SoftCurrency, Type::Xp});
    MoveClockTo(Day(0, 1));
    // A player without friends or VIP tier: only the event's bonus.
    auto* handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
    Corvane::Players::PlayerHandler::SetInstance(handler);
    Corvane::Players::PlayerItemsContext::Install();
    // Undoes the two installs when the test body is left, also through a failed fatal assertion or
    // an exception, and before the fixture's TearDown runs.
    struct Release {
        ~Release() {
            Corvane::Players::PlayerItemsContext::Release();
            Corvane::Players::PlayerHandler::SetInstance(nullptr);
        }
    } release;
    auto* gold = BuildWidget<ShopItemGold>();
    GameObject* root = gold->GetGameObject();
    gold->GoldAmmountText = WidgetChild(root, "Amount")->AddComponent<Platform::UI::Label>();
    gold->EventMultiplierLabel = WidgetChild(root, "EventAmount")->AddComponent<Platform::UI::Label>();
    gold->SpriteStrikeOut = WidgetChild(root, "StrikeOut")->AddComponent<Platform::UI::Sprite>();
    gold->Glow = WidgetChild(root, "Glow")->AddComponent<Platform::UI::Sprite>();
    // Starts invisible, so the amount has to be faded in by the event and is not simply left
    // showing.
    gold->EventMultiplierLabel->SetAlpha(0.0f);
    gold->Setup(Entry(POCO::CurrencyType::Money, 0, 0, 1.99f));
    // The original and the shown amount are both 100, as no friend or VIP bonus applies here.
    gold->SetupOriginalGoldAmmount(100);
    gold->SetGoldAmmount(100);
    // One second in small steps gives the event elements time to fade in completely.
    Step(10, 0.1f);
    EXPECT_EQ(gold->GoldAmmountText->Text(), "100");
    EXPECT_TRUE(gold->ShowsEvent());
    // The amount with the event's bonus comes from the items' player context, which answers no timed
    // event yet; only that an amount is shown is pinned here.
    EXPECT_FALSE(gold->EventMultiplierLabel->Text().empty());
    EXPECT_FLOAT_EQ(gold->SpriteStrikeOut->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(gold->Glow->Alpha(), 1.0f);

    // The event ends: a second after the change the event elements fade out over half a second.
    MoveClockTo(Day(3, 1));
    // Announces the change by hand once the clock is already in the Xp event, so the delayed
    // refresh finds no gold event any more.
    Corvane::Events::TimedEventUtil::OnEventChange.Call();
    // 0.9 s after the change, just short of the one second delay, so nothing may have faded yet.
    Step(9, 0.1f);
    EXPECT_FLOAT_EQ(gold->Glow->Alpha(), 1.0f) << "not before the second";
    // 1.7 s in total, past the 1.5 s at which delay and fade are both over.
    Step(8, 0.1f);
    EXPECT_FALSE(gold->ShowsEvent());
    EXPECT_FLOAT_EQ(gold->Glow->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(gold->EventMultiplierLabel->Alpha(), 0.0f);

    // A widget gone while its delayed refresh waits is not reached.
    Corvane::Events::TimedEventUtil::OnEventChange.Call();
    // Destroyed with the refresh still waiting. The 2 s below run past its delay, and there is no
    // expectation at the end: the test holds if those steps get through without touching the
    // widget.
    Platform::Object::Destroy(root);
    Step(20, 0.1f);
}

}  // namespace
