// The mystery shop: its row of equipment then ticket packs with the two filter positions, the filter
// that the centred entry enlarges, the counters that count to each change, and the purchases by
// currency, with their funds checked before anything is sent (after an inventory expansion too).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "items/config/UnitConfigurationAsset.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "meta/shop/CrawlingDragonRewardsPopup.h"
#include "meta/shop/CrawlingDragonShopItem.h"
#include "meta/shop/CrawlingDragonShopPopup.h"
#include "meta/shop/ShopEventConfigAsset.h"
#include "net/records/shop/BuyTicketTO.h"
#include "net/records/shop/ShopEventTO.h"
#include "platform/tween/Tweens.h"
#include "platform/engine/Object.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/ScrollView.h"
#include "support/EngineFixture.h"
#include "support/RecordingPlayerPopups.h"
#include "ShopFixture.h"
#include "ui/WarningHandler.h"
#include "ui/widgets/FilterIndex.h"
#include "ui/widgets/UICenterOnChild.h"

namespace {

using Corvane::Players::CurrencyType;
using Corvane::Shop::CrawlingDragonShopItem;
using Corvane::Shop::CrawlingDragonShopPopup;
using Corvane::ShopEvent::ShopEventConfigAsset;
using Platform::GameObject;
using ShopTests::Child;

// A label kept in the player's language, on an object of its own.
Corvane::Localization::LocalizeLabel* Localized(GameObject* holder) {
    auto* localized = holder->AddComponent<Corvane::Localization::LocalizeLabel>();
    // The text is written through this link, so the tests read what the player would see from
    // Label->Text().
    localized->Label = holder->AddComponent<Platform::UI::Label>();
    return localized;
}

// Builds a shop of two trinkets (ids 500 and 501, price 3) and one ticket pack (id 9, five tickets
// for 100 gold), with the panel wired by hand. The config is registered before the popup opens,
// since the popup fills its row from it.
class CrawlingDragonShopPopupTest : public ShopTests::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Platform::Tweening::Tweens::Init({});
        auto config = std::make_shared<ShopEventConfigAsset>();
        Corvane::ShopEvent::ShopEventItem group;
        for (int id : {500, 501}) {
            Corvane::ShopEvent::ShopEquipmentItem equipment;
            equipment.ItemId = id;
            equipment.TitleKey = "Trinket";
            // A price in CurrencyType::Ticket is paid from the player's vouchers, not from the
            // tickets that the packs add.
            equipment.CurrencyType = CurrencyType::Ticket;
            equipment.Price = 3;
            group.EquipmentItems.push_back(equipment);
        }
        Corvane::ShopEvent::ShopCurrencyItem gold;
        gold.Id = 9;
        gold.Quantity = 5;
        gold.CurrencyType = CurrencyType::Soft;
        gold.Price = 100;
        group.CurrencyItems.push_back(gold);
        config->ShopEventItems.push_back(group);
        config->DailyTickets = 3;
        Corvane::Util::Alias::Set<ShopEventConfigAsset>(config);
        unit = std::make_shared<Corvane::Configuration::UnitConfigurationAsset>();
        // Ten base slots match the ten pieces that FillInventory adds, so a single call fills the
        // bag; an upgrade adds one slot, up to 20.
        unit->InventoryBaseSlots = 10;
        unit->InventorySlotsPerUpgrade = 1;
        unit->InventoryMaxSlots = 20;
        Corvane::Util::Alias::Set<Corvane::Configuration::UnitConfigurationAsset>(unit);
        warnings = GameObject::Create("Warnings")->AddComponent<Corvane::UI::WarningHandler>();

        GameObject* entry = GameObject::Create("Entry");
        // The prefab stays inactive because it only serves as the pattern for the row's entries.
        entry->SetActive(false);
        entry->AddComponent<CrawlingDragonShopItem>();
        GameObject* root = GameObject::Create("MysteryShop");
        popup = root->AddComponent<CrawlingDragonShopPopup>();
        GameObject* view = Child(root, "View");
        popup->ShopScrollView = view->AddComponent<Platform::UI::ScrollView>();
        GameObject* grid = Child(view, "Grid");
        popup->ShopGrid = grid->AddComponent<Platform::UI::Grid>();
        auto* centre = grid->AddComponent<Corvane::UI::UICenterOnChild>();
        // Centring works on the scroll view, so the component needs the link before the popup uses
        // it.
        centre->ScrollView = popup->ShopScrollView;
        popup->CenterOnChild = centre;
        popup->ShopItemPrefab = entry;
        popup->TrinketFilter = Child(root, "Trinkets")->AddComponent<Corvane::UI::FilterIndex>();
        popup->TicketFilter = Child(root, "Tickets")->AddComponent<Corvane::UI::FilterIndex>();
        popup->TicketQuantityLabel = Child(root, "TicketCount")->AddComponent<Corvane::Localization::LabelGroup>();
        popup->VoucherQuantityLabel = Child(root, "VoucherCount")->AddComponent<Corvane::Localization::LabelGroup>();
    }
    // The base fixture is torn down first, while the configs and the tween system still exist;
    // they are global and are cleared afterwards so that the next test starts without them.
    void TearDown() override {
        ShopFixture::TearDown();
        Corvane::Util::Alias::Set<ShopEventConfigAsset>(nullptr);
        Corvane::Util::Alias::Set<Corvane::Configuration::UnitConfigurationAsset>(nullptr);
        Platform::Tweening::Tweens::Release();
    }
    float Scale(const Platform::ObjectRef<Corvane::UI::FilterIndex>& filter) {
        return filter->GetGameObject()->GetTransform().LocalScale().x;
    }
    const Platform::HttpRequestData& Sent(std::size_t i) { return transport->SentAt(i).Data(); }
    // Instance ids run from 1 to 10, one for each base slot.
    void FillInventory() {
        for (int i = 0; i < 10; ++i) {
            Corvane::Units::Items::InventoryItem piece;
            piece.InstanceId = i + 1;
            Player().Inventory.CreateItem(piece);
        }
    }

    std::shared_ptr<Corvane::Configuration::UnitConfigurationAsset> unit;
    Corvane::UI::WarningHandler* warnings = nullptr;
    CrawlingDragonShopPopup* popup = nullptr;
};

TEST_F(CrawlingDragonShopPopupTest, TheRowListsTheEquipmentThenTheTicketsAndTheCentredSectionIsEnlarged) {
    // Opening fills the row and makes this popup the one that Instance returns.
    popup->StartOpeningPanel();
    EXPECT_EQ(CrawlingDragonShopPopup::Instance(), popup);
    const Platform::Transform& row = popup->ShopGrid->GetGameObject()->GetTransform();
    ASSERT_EQ(row.ChildCount(), 3u);
    const int ids[] = {500, 501, 9};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(row.GetChild(i)->GetGameObject()->GetComponent<CrawlingDragonShopItem>()->Id(), ids[i]) << i;
    }
    // A filter's index is the row position where its section begins: trinkets at 0, tickets at 2,
    // right after the two pieces of equipment.
    EXPECT_EQ(popup->TrinketFilter->Index, 0);
    EXPECT_EQ(popup->TicketFilter->Index, 2);
    EXPECT_FLOAT_EQ(Scale(popup->TrinketFilter), 1.1f) << "opened on the trinkets";
    // The child at position 2 is the ticket pack, so the enlarged filter changes over: the centred
    // section gets scale 1.1 and the other 0.8.
    popup->CenterOnChild->CenterOn(row.GetChild(2));
    EXPECT_FLOAT_EQ(Scale(popup->TicketFilter), 1.1f);
    EXPECT_FLOAT_EQ(Scale(popup->TrinketFilter), 0.8f);
}

TEST_F(CrawlingDragonShopPopupTest, ATicketPackForItsGoldAddsItsTicketsAndTheCounterCountsUp) {
    // Exactly the price of the pack, which must be enough.
    Player().SetSoftCurrency(100);
    popup->StartOpeningPanel();
    Step(40);
    // Queued before the purchase, since BuyItem sends its request straight away.
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
    // The arguments are the id, the price, its currency and the number of tickets in the pack.
    CrawlingDragonShopPopup::Instance()->BuyItem(9, 100, CurrencyType::Soft, 5);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(Sent(0).Url, "http://game.test/api/player/buy_tickets");
    EXPECT_EQ(Wire::MessagePackSerializer::Deserialize<TO::ShopEvent::BuyTicketTO>(Sent(0).Body)->TicketPackId, 9);
    Step(2);
    // Once the answer is in, the player's balances change in one go: 100 - 100 = 0 gold and 0 + 5
    // = 5 tickets. The shown counter follows more slowly.
    EXPECT_EQ(Player().SoftCurrency(), 0);
    EXPECT_EQ(Player().Tickets(), 5);
    // Part of the way through the count, the shown number lies strictly between the old value and
    // the new one.
    Step(12);
    EXPECT_GT(popup->ShownTickets(), 0);
    EXPECT_LT(popup->ShownTickets(), 5);
    Step(30);
    EXPECT_EQ(popup->ShownTickets(), 5);
    EXPECT_EQ(popup->TicketQuantityLabel->text(), "5");
}

TEST_F(CrawlingDragonShopPopupTest, TooLittleGoldOrTooFewVouchersSendsNothing) {
    // Both funds are one short: 99 gold against a price of 100, and 2 vouchers against 3.
    Player().SetSoftCurrency(99);
    Player().SetVouchers(2);
    popup->StartOpeningPanel();
    popup->BuyItem(9, 100, CurrencyType::Soft, 5);
    Step();
    EXPECT_NE(popups->CurrentPopup(), nullptr) << "the gold popup";
    popup->BuyItem(500, 3, CurrencyType::Ticket, 0);
    // Missing vouchers give only a warning text, while missing gold opens a popup.
    EXPECT_EQ(warnings->CurrentText(), "Too few vouchers");
    // Covers both attempts: the funds are compared before a request is built.
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(CrawlingDragonShopPopupTest, AfterAnInventoryExpansionTheVouchersAreStillCompared) {
    TestSupport::RecordingPlayerPopups playerPopups;
    Player().SetHardCurrency(1000);
    // With every slot taken, buying a piece of equipment first leads to an offer to expand the
    // inventory, and the purchase goes on only after that.
    FillInventory();
    popup->StartOpeningPanel();
    struct Row {
        int vouchers;
        std::size_t shopRequests;
    };
    // The price is 3 vouchers, so 2 must send no purchase and 3 must send exactly one.
    for (const Row row : {Row{2, 0}, Row{3, 1}}) {
        Player().SetVouchers(row.vouchers);
        // Earlier requests are dropped so that the count below covers this row only.
        transport->Clear();
        transport->Enqueue(Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
        popup->BuyItem(500, 3, CurrencyType::Ticket, 0);
        ASSERT_FALSE(playerPopups.Popups.empty());
        auto& offer = playerPopups.Popups.back();
        ASSERT_EQ(offer.Kind, "price");
        // Accepts the offer in the player's place; the purchase resumes from this callback.
        offer.Callback(true, offer.Id);
        Step(3);
        // Counted by address, because other requests may go out in the same round and must not be
        // taken for the purchase.
        std::size_t shopRequests = 0;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (Sent(i).Url == "http://game.test/api/player/buy_shop_event") ++shopRequests;
        }
        EXPECT_EQ(shopRequests, row.shopRequests) << row.vouchers << " vouchers";
        FillInventory();
    }
}

TEST_F(CrawlingDragonShopPopupTest, ThePopupGoneWhileItCountsOrItsRequestRunsIsNotReached) {
    Player().SetSoftCurrency(100);
    Player().SetVouchers(3);
    popup->StartOpeningPanel();
    // No answer is queued, so the request stays open until it is answered by hand below.
    popup->BuyItem(500, 3, CurrencyType::Ticket, 0);
    ASSERT_EQ(transport->SentCount(), 1u);
    // Changing the balance sets the ticket counter going, so that both a count and a request are
    // under way when the popup is destroyed.
    Player().SetTickets(40);
    Step(5);
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    EXPECT_EQ(CrawlingDragonShopPopup::Instance(), nullptr);
    // The answer arrives after the popup is gone, and the second ticket change would start a new
    // count if the popup were still listening.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::RewardInfo{})));
    Player().SetTickets(50);
    Step(60);
    // The price is taken when the popup handles the answer. Had the destroyed popup handled it, 3
    // - 3 would leave 0 vouchers.
    EXPECT_EQ(Player().Vouchers(), 3);
}

TEST_F(CrawlingDragonShopPopupTest, AnEntryShowsItsQuantityOnlyFromOneAndItsButtonNeedsAnOpenShop) {
    GameObject* root = GameObject::Create("Entry");
    auto* entry = root->AddComponent<CrawlingDragonShopItem>();
    entry->PriceLabel = Child(root, "Price")->AddComponent<Platform::UI::Label>();
    GameObject* quantity = Child(root, "Quantity");
    auto* quantityGroup = quantity->AddComponent<Corvane::Localization::LabelGroup>();
    // Two labels, a main one and its outline, show that the group writes its text to each of them.
    quantityGroup->Labels = {quantity->AddComponent<Platform::UI::Label>(), Child(quantity, "Outline")->AddComponent<Platform::UI::Label>()};
    entry->QuantityLabel = quantityGroup;
    entry->DescriptionLocalizeLabel = Localized(Child(root, "Description"));
    Corvane::Localization::LocalizationUtil::Main->Data["TicketPackDescription"] = "{0} tickets";
    // A quantity of 5 is used twice: as "x5" on the quantity label and as the {0} of the
    // description.
    entry->Setup(9, 5, "Pack", "TicketPackDescription", 100, "Tickets", CurrencyType::Soft);
    EXPECT_EQ(entry->PriceLabel->Text(), "100");
    EXPECT_EQ(entry->QuantityLabel->text(), "x5");
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(quantityGroup->GetLabel(i)->Text(), "x5") << "every label of the group, " << i;
    EXPECT_TRUE(entry->QuantityLabel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(entry->DescriptionLocalizeLabel->Label->Text(), "5 tickets");
    // With a quantity of 0 the label's object is switched off, rather than showing "x0".
    entry->Setup(500, 0, "Trinket", "A trinket", 3, "", CurrencyType::Ticket);
    EXPECT_FALSE(entry->QuantityLabel->GetGameObject()->ActiveSelf());
    ASSERT_EQ(CrawlingDragonShopPopup::Instance(), nullptr);
    // The vouchers cover the price of 3, so it is the closed shop, not the funds, that stops the
    // first tap.
    Player().SetVouchers(3);
    entry->OnBuyButton();
    EXPECT_EQ(transport->SentCount(), 0u);
    // The same entry and the same tap now send the request, because Instance finds an open popup.
    popup->StartOpeningPanel();
    entry->OnBuyButton();
    EXPECT_EQ(transport->SentCount(), 1u);
}

TEST_F(CrawlingDragonShopPopupTest, AnEntrysNameAndPlainDescriptionAreTheirKeysTextsAndFollowALanguageChange) {
    using Corvane::Localization::LocalizationManager;
    using Corvane::Localization::LocalizationUtil;
    const auto table = [](const char* name, const char* description) {
        auto loaded = std::make_shared<LocalizationManager>();
        loaded->Data["TrinketName"] = name;
        loaded->Data["TrinketDescription"] = description;
        return loaded;
    };
    // The loaded tables and their listeners outlive the test otherwise.
    struct Unload {
        // A destructor also runs when a failed assertion leaves the test early, so the release is
        // not skipped.
        ~Unload() { LocalizationUtil::Release(); }
    } unload;
    LocalizationUtil::SetLoadedTable(table("Dragon trinket", "Worn by the dragon"), {});
    GameObject* root = GameObject::Create("Entry");
    auto* entry = root->AddComponent<CrawlingDragonShopItem>();
    entry->NameLocalizeLabel = Localized(Child(root, "Name"));
    entry->DescriptionLocalizeLabel = Localized(Child(root, "Description"));
    // A piece of equipment, of no quantity: its description is its key's text as it is.
    entry->Setup(500, 0, "TrinketName", "TrinketDescription", 3, "", CurrencyType::Ticket);
    Step();
    EXPECT_EQ(entry->NameLocalizeLabel->Label->Text(), "Dragon trinket");
    EXPECT_EQ(entry->DescriptionLocalizeLabel->Label->Text(), "Worn by the dragon");
    // The new language's table arrives, then the change is announced.
    LocalizationUtil::SetLoadedTable(table("Amuleto del dragón", "Lo lleva el dragón"), {});
    // The labels are read with no step in between, so they must take up the new texts during this
    // call.
    LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(entry->NameLocalizeLabel->Label->Text(), "Amuleto del dragón");
    EXPECT_EQ(entry->DescriptionLocalizeLabel->Label->Text(), "Lo lleva el dragón");
}

TEST_F(CrawlingDragonShopPopupTest, TheRewardsPopupShowsTheDailyTickets) {
    GameObject* root = GameObject::Create("Rewards");
    auto* rewards = root->AddComponent<Corvane::Shop::CrawlingDragonRewardsPopup>();
    rewards->TicketQuantityLabel = Child(root, "Count")->AddComponent<Platform::UI::Label>();
    // The count comes from the registered config, where DailyTickets is 3.
    rewards->Setup(Corvane::Util::Alias::Get<ShopEventConfigAsset>()->DailyTickets);
    EXPECT_EQ(rewards->TicketQuantityLabel->Text(), "3");
}

}  // namespace

namespace {

// A mystery shop entry's buy button, its description and the description's fade.
class CrawlingDragonShopEntryTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Each request is noted as bundle and asset, and its answer is held back in pending, which
        // leaves the moment of arrival to the test. The hook captures this fixture, so TearDown
        // clears it.
        Corvane::Meta::AtlasManagerAsset::LoadAsset = [this](const std::string& bundle, const std::string& asset,
                                                             Corvane::Meta::AtlasManagerAsset::AssetLoaded loaded) {
            asked.push_back(bundle + "/" + asset);
            // Asset and callback are captured by value, because the references passed in may not
            // outlive the call.
            pending.push_back([asset, loaded] {
                auto object = std::make_shared<Platform::UI::UIAtlasObject>();
                object->Atlas = std::make_shared<Platform::UI::UIAtlas>();
                object->Atlas->Name = asset;
                loaded(object);
            });
        };
        root = GameObject::Create("Entry");
        entry = root->AddComponent<CrawlingDragonShopItem>();
        entry->IconButton = Child(root, "Currency")->AddComponent<Platform::UI::Sprite>();
        entry->DescriptionLocalizeLabel = Localized(Child(root, "Description"));
        holder = Child(root, "DescriptionHolder");
        // The starting state of a hidden description: fully transparent and inactive, as it is
        // again after a fade-out.
        holder->AddComponent<Platform::UI::Sprite>()->SetAlpha(0.0f);
        holder->SetActive(false);
        entry->DescriptionHolder = holder;
    }
    void TearDown() override {
        Corvane::Meta::AtlasManagerAsset::LoadAsset = nullptr;
        EngineFixture::TearDown();
    }
    void Arrive() {
        // The list is moved out before it is run, so a load that a callback starts lands in
        // pending instead of changing the vector being walked. The clear gives the moved-from
        // vector a known empty state.
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& load : waiting) load();
    }
    std::vector<std::string> asked;
    std::vector<std::function<void()>> pending;
    GameObject* root = nullptr;
    GameObject* holder = nullptr;
    CrawlingDragonShopItem* entry = nullptr;
};

TEST_F(CrawlingDragonShopEntryTest, TheBuyButtonShowsTheRubyForGoldAndRubiesAndTheEmeraldForTickets) {
    struct Case {
        CurrencyType Currency;
        const char* Sprite;
        int Width;
        int Height;
        const char* Load;
        const char* Atlas;
    };
    const Case cases[] = {
        {CurrencyType::Soft, "RUBY_STROKE", 94, 96, "atlas/final/GUI-Final", "GUI-Final"},
        {CurrencyType::Hard, "RUBY_STROKE", 94, 96, "atlas/final/GUI-Final", "GUI-Final"},
        {CurrencyType::Ticket, "Emerald-Dragon-CD", 104, 106, "atlas/event/crawlingdragon/GUI-Crawling-Dragon-02", "GUI-Crawling-Dragon-02"},
    };
    for (const Case& c : cases) {
        asked.clear();
        // A marker value, which shows whether Setup touches the atlas before the load has arrived.
        entry->IconButton->AtlasName = "Before";
        entry->Setup(1, 1, "Pack", "Description", 10, "", c.Currency);
        const Platform::UI::Sprite& icon = *entry->IconButton.Get();
        // Sprite name and size are set within Setup; only the atlas waits.
        EXPECT_EQ(icon.SpriteName, c.Sprite);
        EXPECT_EQ(icon.Width(), c.Width);
        EXPECT_EQ(icon.Height(), c.Height);
        EXPECT_EQ(icon.AtlasName, "Before") << "the atlas waits for its bundle";
        // Exactly one load is made per Setup, even for rubies, whose atlas was already loaded for
        // gold in the case before.
        ASSERT_EQ(asked, std::vector<std::string>{c.Load});
        Arrive();
        EXPECT_EQ(icon.AtlasName, c.Atlas);
    }
}

TEST_F(CrawlingDragonShopEntryTest, AnAtlasArrivingForAnEarlierCurrencyLeavesTheIconAlone) {
    entry->Setup(1, 1, "Pack", "Description", 10, "", CurrencyType::Ticket);
    // The ticket atlas is set aside so that it can arrive last, after the one for rubies.
    auto ticketAtlas = std::move(pending);
    pending.clear();
    entry->Setup(1, 1, "Pack", "Description", 10, "", CurrencyType::Hard);
    Arrive();
    for (auto& load : ticketAtlas) load();
    // If the last arrival simply won, the icon would end up with the ruby's sprite name on the
    // ticket atlas.
    EXPECT_EQ(entry->IconButton->AtlasName, "GUI-Final");
}

TEST_F(CrawlingDragonShopEntryTest, AnEntryOfNoneShowsItsDescriptionAsItIsAndOfSomeFormattedWithIt) {
    Corvane::Localization::LocalizationUtil::Main = std::make_shared<Corvane::Localization::LocalizationManager>();
    Corvane::Localization::LocalizationUtil::Main->Data["PackDescription"] = "{0} tickets";
    // With a quantity of 0 the text is not formatted, so even a placeholder stays visible.
    entry->Setup(7, 0, "Trinket", "PackDescription", 3, "", CurrencyType::Ticket);
    EXPECT_EQ(entry->DescriptionLocalizeLabel->Label->Text(), "{0} tickets");
    entry->Setup(7, 4, "Pack", "PackDescription", 3, "", CurrencyType::Ticket);
    EXPECT_EQ(entry->DescriptionLocalizeLabel->Label->Text(), "4 tickets");
    // The table is global, so it is removed here for the tests that follow.
    Corvane::Localization::LocalizationUtil::Main.reset();
}

TEST_F(CrawlingDragonShopEntryTest, TheDescriptionFadesInAndOutAndATapWhileItFadesIsIgnored) {
    auto* fade = holder->GetComponent<Platform::UI::Sprite>();
    entry->OnDescriptionToggle();
    EXPECT_TRUE(entry->DescriptionShown());
    EXPECT_TRUE(holder->ActiveSelf());
    // Three frames in, the fade is still running, which is what makes the next tap one to ignore.
    Step(3);
    entry->OnDescriptionToggle();  // ignored: the fade-in runs
    EXPECT_TRUE(entry->DescriptionShown());
    // Had the second tap counted, the description would be fading out by now instead of standing
    // at full alpha.
    Step(20);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
    EXPECT_TRUE(holder->ActiveSelf());
    entry->OnDescriptionToggle();
    // DescriptionShown changes at the tap itself, whereas the holder stays active until the fade
    // has ended.
    EXPECT_FALSE(entry->DescriptionShown());
    EXPECT_TRUE(holder->ActiveSelf()) << "shown while it fades out";
    Step(20);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
    // The holder is switched off only at the end of the fade; doing it at the tap would cut the
    // fade short.
    EXPECT_FALSE(holder->ActiveSelf());
}

TEST_F(CrawlingDragonShopEntryTest, AnEntryDestroyedWhileItsDescriptionFadesOrItsAtlasLoadsIsReachedByNothing) {
    // Leaves an atlas load open, and the toggle on the next line starts a fade, so both are under
    // way when the entry goes.
    entry->Setup(1, 1, "Pack", "Description", 10, "", CurrencyType::Hard);
    entry->OnDescriptionToggle();
    Step(2);
    // The object is gone at once, so the frames and the arrival below run against a destroyed
    // entry.
    Platform::Object::DestroyImmediate(root);
    Step(20);
    Arrive();
    // The one load is the one from Setup; the rest of the test passes by finishing without
    // touching the destroyed entry.
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
