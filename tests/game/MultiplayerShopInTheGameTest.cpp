// The mode's shop as the game ships and installs it: the shipped panel opens on the section asked
// for, else on the chests (centred on a free cage to collect, the table brought left once it was
// collected today); empty sections hide their buttons; the highlight after a drag takes the lowest
// qualifying section; every opening refills the items, so a cage's price follows the league; an
// item's labels show or hide by their values; the free cage counts down to the server's midnight and
// comes back by itself; the event item fills only the slots its packs need.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/HolderAssetRows.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/TouchDriver.h"
#include "platform/ui/Table.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerShopEventAsset.h"
#include "pvp/config/ShopCageAsset.h"
#include "core/util/TimeUtil.h"
#include "pvp/match/IMultiplayerBadges.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"
#include "pvp/team/shop/ConverterShopItem.h"
#include "pvp/team/shop/DefaultShopItem.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "pvp/team/inventory/FormationModel.h"
#include "platform/animation/Animator.h"
#include "pvp/ui/MultiplayerSpecialOfferPopup.h"
#include "ui/CVUIBackButton.h"
#include "ui/UIButtonEnhanced.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "support/ServicePipelineFixture.h"
#include "support/ShippedModeShop.h"

namespace {

using Corvane::Multiplayer::ConverterShopItem;
using Corvane::Multiplayer::DefaultShopItem;
using Corvane::Multiplayer::DefaultShopItemData;
using Corvane::Multiplayer::FilterType;
using Corvane::Multiplayer::IMultiplayerBadges;
using Corvane::Multiplayer::MultiplayerShopGUIUtil;
using Corvane::Multiplayer::MultiplayerShopPanel;
using Corvane::Multiplayer::ShopItemType;
using Corvane::Util::Alias;
using Platform::GameObject;

class RecordingBadges : public IMultiplayerBadges {
public:
    int Shop = 0;
    int Added = 0;
    bool HasBadge(Menu menu) override { return menu == Menu::Shop && Shop > 0; }
    void AddBadge(Menu menu, float) override {
        if (menu == Menu::Shop) ++Shop, ++Added;
    }
    void RemoveBadge(Menu menu) override {
        if (menu == Menu::Shop) Shop = 0;
    }
};

class MultiplayerShopInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
        clock = GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
        Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        players = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        players->Player->MultiplayerData->League = 1;
        badgesSlot = IMultiplayerBadges::Current;
        IMultiplayerBadges::Current = &badges;
        MultiplayerShopGUIUtil::PreSelectedFilter = FilterType::NONE;
        MultiplayerShopPanel::CurrentFilter = FilterType::NONE;
        shipped = TestSupport::ShippedModeShop::Make();
        ASSERT_NE(shipped.Shop, nullptr) << shipped.Error;
        panel = shipped.Shop->GetComponent<MultiplayerShopPanel>();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        IMultiplayerBadges::Current = badgesSlot;
        MultiplayerShopGUIUtil::PreSelectedFilter = FilterType::NONE;
        MultiplayerShopPanel::CurrentFilter = FilterType::NONE;
        Platform::Tweening::Tweens::Release();
        Alias::Holder = {};
        GameFixture::TearDown();
    }
    void Open() {
        panel->OpenPanel();
        Step(3);
    }
    void Close() {
        panel->ClosePanel();
        Step(3);
    }
    bool ButtonShown(const char* section) const {
        Platform::Transform* button = panel->GetGameObject()->GetTransform().Find(std::string("Filters/") + section + "Filter");
        return button != nullptr && button->GetGameObject()->ActiveSelf();
    }
    GameObject* Section(const char* name) const {
        return panel->GetGameObject()->GetTransform().Find(std::string("Strip/AllSections/") + name + "Section")->GetGameObject();
    }
    // The player's own list, as the server sends it, holds a soul-stone shop event.
    void HoldASoulStoneEvent() {
        players->Player->MultiplayerData->ShopEvents.emplace();
        auto held = std::make_shared<POCO::Multiplayer::MultiplayerShopEvent>();
        held->ShopEventType = POCO::Multiplayer::ShopEventType::SoulStone;
        players->Player->MultiplayerData->ShopEvents->push_back(held);
    }
    // A server day inside the shipped soul-stone event's window, the player's list holding it.
    void OnADayOfTheShippedEvent() {
        clock->Now = Platform::DateTime(2027, 2, 14, 12, 30, 0, Platform::DateTimeKind::Utc);
        HoldASoulStoneEvent();
    }
    void GiveRubyPack() {
        Corvane::Shop::ShopRubyPackAsset pack;
        pack.Infos.Id = 9;
        pack.Infos.Name = "RubyPackSmall";
        pack.Infos.PriceMoney = 4.99f;
        pack.RubyAmmount = 100;
        holder->Set<Corvane::Shop::Slots::ShopRubyPacks>(std::make_shared<std::vector<Corvane::Shop::ShopRubyPackAsset>>(std::vector{pack}));
    }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    TestSupport::FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* players = nullptr;
    RecordingBadges badges;
    IMultiplayerBadges* badgesSlot = nullptr;
    TestSupport::ShippedModeShop shipped;
    MultiplayerShopPanel* panel = nullptr;
};

TEST_F(MultiplayerShopInTheGameTest, ItOpensOnTheSectionAskedForOnceThenOnTheChestsCentredOnTheFreeCage) {
    GiveRubyPack();
    MultiplayerShopGUIUtil::PreSelectedFilter = FilterType::HARD_CURRENCY;
    Open();
    EXPECT_EQ(MultiplayerShopPanel::CurrentFilter, FilterType::HARD_CURRENCY);
    EXPECT_EQ(MultiplayerShopGUIUtil::PreSelectedFilter, FilterType::NONE);
    EXPECT_EQ(panel->JumpTarget(), panel->DefaultItems().back()->GetGameObject()) << "a section of one item centres it";
    EXPECT_TRUE(panel->JumpCentred());
    EXPECT_EQ(MultiplayerShopGUIUtil::ShopPanelCached, panel);
    Close();
    EXPECT_EQ(MultiplayerShopGUIUtil::ShopPanelCached, nullptr);

    Open();
    EXPECT_EQ(MultiplayerShopPanel::CurrentFilter, FilterType::CHESTS);
    ASSERT_NE(panel->FreeChestCachedTransform.Get(), nullptr);
    EXPECT_EQ(panel->JumpTarget(), panel->FreeChestCachedTransform.Get()) << "a free cage to collect is centred";
    Close();

    players->Player->MultiplayerData->LastFreeChestCollected = clock->Now;
    Open();
    EXPECT_EQ(panel->JumpTarget(), Section("Chests")) << "collected today: the chests' table is brought left";
    EXPECT_FALSE(panel->JumpCentred());
}

TEST_F(MultiplayerShopInTheGameTest, EmptySectionsHideTheirButtonsAndTheCagesAndFreeCageAreBuilt) {
    Open();
    EXPECT_FALSE(ButtonShown("Offers")) << "no offer of the mode is available";
    EXPECT_FALSE(ButtonShown("Events")) << "no shop event runs";
    EXPECT_FALSE(ButtonShown("Rubies")) << "the game ships no ruby pack";
    EXPECT_TRUE(ButtonShown("Chests"));
    Alias::Cache<Corvane::Multiplayer::ShopCageAsset>();
    const auto cages = Alias::Get<Corvane::Multiplayer::ShopCageAsset>();
    ASSERT_TRUE(cages);
    ASSERT_EQ(panel->DefaultItems().size(), cages->ShopCages.size() + 1);
    for (std::size_t i = 0; i < cages->ShopCages.size(); ++i) {
        SCOPED_TRACE(i);
        const DefaultShopItem* item = panel->DefaultItems()[i].Get();
        EXPECT_EQ(item->ItemType, ShopItemType::CHESTS);
        EXPECT_EQ(item->Id, cages->ShopCages[i].Id);
        EXPECT_EQ(item->GetTransform()->Parent()->GetGameObject(), Section("Chests"));
    }
    EXPECT_EQ(panel->DefaultItems().back()->ItemType, ShopItemType::FREE_CHEST);
}

TEST_F(MultiplayerShopInTheGameTest, EveryOpeningRefillsSoACagesPriceFollowsTheLeague) {
    // The shipped first cage: 60 rubies, a quarter more each league above the first.
    Open();
    DefaultShopItem* cage = panel->DefaultItems()[0].Get();
    EXPECT_EQ(cage->References.ButtonLabel->Label->Text(), "60");
    EXPECT_EQ(cage->References.VipPointQuantityLabel->Label->Text().empty(), false);
    const std::string vipAtLeagueOne = cage->References.VipPointQuantityLabel->Label->Text();
    Close();
    players->Player->MultiplayerData->League = 3;
    Open();
    EXPECT_EQ(cage->References.ButtonLabel->Label->Text(), "90");
    EXPECT_EQ(cage->References.VipPointQuantityLabel->Label->Text(), vipAtLeagueOne) << "VIP points from the base price";
    EXPECT_EQ(panel->Builds(), 2);
}

TEST_F(MultiplayerShopInTheGameTest, AnItemsLabelsShowByTheirValues) {
    auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
    texts->Data = {{"FormatPercentageExtra", "+{0}%"}};
    Corvane::Localization::LocalizationUtil::Main = texts;
    Open();
    DefaultShopItem* item = panel->DefaultItems()[0].Get();
    struct Case {
        const char* name;
        float discount;
        int quantity;
        int vip;
        bool discountShown;
        bool quantityShown;
        bool vipShown;
        const char* discountText;
    };
    // 0.15f times 100 is 15.000001 in single precision: the label writes seven significant digits.
    for (const Case& c : {Case{"nothing extra", 0.0f, 1, 0, false, false, false, ""}, Case{"a quarter more, two, points", 0.25f, 2, 5, true, true, true, "+25%"},
                          Case{"fifteen in a hundred more", 0.15f, 1, 0, true, false, false, "+15%"}}) {
        SCOPED_TRACE(c.name);
        DefaultShopItemData data;
        data.ItemType = ShopItemType::CHESTS;
        data.CurrencyType = Corvane::Players::CurrencyType::Hard;
        data.NameKey = "ShopCageCommon";
        data.DiscountAmmount = c.discount;
        data.Quantity = c.quantity;
        data.VipPointQuantity = c.vip;
        item->OnUpdate(data);
        const auto& r = item->References;
        EXPECT_EQ(r.DiscountLabel->GetGameObject()->ActiveSelf(), c.discountShown);
        EXPECT_EQ(r.QuantityLabel->GetGameObject()->ActiveSelf(), c.quantityShown);
        EXPECT_EQ(r.VipPointQuantityLabel->GetTransform()->Parent()->GetGameObject()->ActiveSelf(), c.vipShown);
        EXPECT_FALSE(r.InformationButtonHolder->ActiveSelf()) << "no description, no information button";
        if (c.quantityShown) {
            EXPECT_EQ(r.QuantityLabel->Label->Text(), "x2");
        }
        if (c.discountShown) {
            EXPECT_EQ(r.DiscountLabel->Label->Text(), c.discountText);
        }
    }
    Corvane::Localization::LocalizationUtil::Main = nullptr;
}

TEST_F(MultiplayerShopInTheGameTest, TheFreeCageCountsDownToTheServersMidnightAndComesBackByItself) {
    clock->Now = Platform::DateTime(2026, 12, 24, 23, 59, 30);
    players->Player->MultiplayerData->LastFreeChestCollected = clock->Now;
    Open();
    DefaultShopItem* freeCage = panel->DefaultItems().back().Get();
    ASSERT_EQ(freeCage->ItemType, ShopItemType::FREE_CHEST);
    EXPECT_TRUE(freeCage->References.CountdownContainer->ActiveSelf());
    EXPECT_FALSE(freeCage->References.BuyButtonHolder->ActiveSelf());
    EXPECT_EQ(freeCage->References.CounterLabelGroup->Label->Text(), Corvane::Utils::TimeUtil::GetTimeFormatted(30));
    EXPECT_EQ(badges.Added, 0);

    clock->Now = Platform::DateTime(2026, 12, 25, 0, 0, 1);
    Step(33, 1.0f);
    EXPECT_TRUE(freeCage->References.BuyButtonHolder->ActiveSelf()) << "the collect button returns by itself";
    EXPECT_FALSE(freeCage->References.CountdownContainer->ActiveSelf());
    EXPECT_FALSE(freeCage->References.ButtonIconTexture->GetGameObject()->ActiveSelf()) << "collecting costs nothing";
    EXPECT_EQ(badges.Added, 1) << "the shop's badge is lit once";
    freeCage->OnUpdateButtons();
    EXPECT_EQ(badges.Added, 1);
}

TEST_F(MultiplayerShopInTheGameTest, ADisabledItemStopsItsCountdownAndAnItemGoneMidCountIsNotReached) {
    players->Player->MultiplayerData->LastFreeChestCollected = clock->Now;
    Open();
    DefaultShopItem* freeCage = panel->DefaultItems().back().Get();
    ASSERT_TRUE(freeCage->CountdownRunning());
    freeCage->GetGameObject()->SetActive(false);
    EXPECT_FALSE(freeCage->CountdownRunning());
    freeCage->GetGameObject()->SetActive(true);
    freeCage->OnUpdateButtons();
    ASSERT_TRUE(freeCage->CountdownRunning());
    Platform::Object::Destroy(panel->GetGameObject());
    Step(5, 1.0f);
    EXPECT_EQ(MultiplayerShopGUIUtil::ShopPanelCached, nullptr);
}

// The lair's boss figure waits for the free cage's tutorial: the shipped board hides it before, and the
// shop visit in which the tutorial was played hands it back as the shop closes, the figure playing its
// rare idle from the start and then its idle from half-way; a visit after the tutorial hands over
// nothing, and a board set up after it shows the figure at once.
TEST_F(MultiplayerShopInTheGameTest, TheBossFigureWaitsForTheFreeCagesTutorialAndTheVisitThatPlayedItHandsItBack) {
    using Corvane::Multiplayer::FormationModel;
    auto board = Platform::SceneTemplate::Load("scenes/common", "FormationBoard");
    ASSERT_TRUE(board) << board.Error;
    auto figureOf = [](FormationModel& model) -> Platform::Animator* {
        GameObject* figure = model.EvilBoss.Get();
        return figure != nullptr ? figure->GetComponent<Platform::Animator>() : nullptr;
    };
    players->Player->MultiplayerData->Tutorials.emplace();
    GameObject* stage = board.Asset->Instantiate();
    auto* model = stage->GetComponent<FormationModel>();
    ASSERT_NE(model, nullptr);
    Step(1);
    GameObject* container = model->EvilBossContainer.Get();
    ASSERT_NE(container, nullptr);
    EXPECT_FALSE(container->ActiveSelf()) << "no figure before the free cage's tutorial";
    Platform::Animator* figure = figureOf(*model);
    ASSERT_NE(figure, nullptr);

    Open();
    figure->ClearJournal();
    players->Player->MultiplayerData->Tutorials->push_back(POCO::Multiplayer::Tutorial::FreeChest);
    Close();
    EXPECT_TRUE(container->ActiveSelf()) << "handed back by the visit that played the tutorial";
    std::vector<std::pair<std::string, float>> plays;
    for (const Platform::AnimatorCall& call : figure->Journal()) {
        if (call.Op == Platform::AnimatorCall::Kind::Play) plays.emplace_back(call.Name, call.Value);
    }
    EXPECT_EQ(plays, (std::vector<std::pair<std::string, float>>{{"idleRare", 0.0f}, {"idle", 0.5f}}));
    EXPECT_NEAR(figure->CurrentStateTime(), 0.5f * figure->FindClip("idle")->Length, 0.1f) << "the idle runs from half-way";

    container->SetActive(false);
    figure->ClearJournal();
    Open();
    Close();
    EXPECT_FALSE(container->ActiveSelf()) << "a later visit hands over nothing";
    EXPECT_TRUE(figure->Journal().empty());
    Platform::Object::Destroy(stage);
    Step(1);
    GameObject* again = board.Asset->Instantiate();
    Step(1);
    EXPECT_TRUE(again->GetComponent<FormationModel>()->EvilBossContainer.Get()->ActiveSelf()) << "after the tutorial the figure stands";
    Platform::Object::Destroy(again);
}

// However the shop goes (its own close, the back button, or destroyed while open) it takes its back
// action with it: the back button must not keep an action of a gone shop (which would swallow the
// next back press).
TEST_F(MultiplayerShopInTheGameTest, ClosingTheShopAnyWayTakesItsBackActionOffTheBackButton) {
    using Corvane::UI::CVUIBackButton;
    enum class Way { OwnClose, BackButton, Destroyed };
    for (const Way way : {Way::OwnClose, Way::BackButton, Way::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(way));
        CVUIBackButton::ClearAllCustomActions();
        int below = 0;
        CVUIBackButton::AddCustomAction(-1, [&below] { ++below; });
        Open();
        ASSERT_EQ(CVUIBackButton::CustomActionCount(), 2u) << "the open shop pushes its back action";
        switch (way) {
            case Way::OwnClose:
                Close();
                break;
            case Way::BackButton:
                CVUIBackButton::CallButtonClick();
                Step(3);
                EXPECT_FALSE(panel->GetGameObject()->ActiveSelf()) << "back closes the shop";
                break;
            case Way::Destroyed:
                Platform::Object::Destroy(panel->GetGameObject());
                Step(3);
                break;
        }
        EXPECT_EQ(CVUIBackButton::CustomActionCount(), 1u) << "only the action beneath the shop's is left";
        CVUIBackButton::CallButtonClick();
        EXPECT_EQ(below, 1) << "the next back press reaches the action beneath";
        if (way == Way::Destroyed) panel = nullptr;
    }
    CVUIBackButton::ClearAllCustomActions();
}

TEST_F(MultiplayerShopInTheGameTest, TheEventItemFillsTheSlotsOfItsPacksAndASlotWithoutOneBuysNothing) {
    HoldASoulStoneEvent();
    auto events = std::make_shared<Corvane::Multiplayer::MultiplayerShopEventAsset>();
    Corvane::Multiplayer::ShopEventData running;
    running.NameKey = "SoulStoneEvent";
    running.EndDate = Corvane::Util::SerializedDateTime::FromDateTime(clock->Now.AddSeconds(3600));
    events->ShopEvents.push_back(running);
    Alias::Set<Corvane::Multiplayer::MultiplayerShopEventAsset>(events);
    const auto packs = MultiplayerShopGUIUtil::GetOrderedSoulStonePacks();
    ASSERT_FALSE(packs.empty());
    Open();
    EXPECT_TRUE(ButtonShown("Events"));
    ASSERT_EQ(panel->ConverterItems().size(), 1u);
    ConverterShopItem* item = panel->ConverterItems()[0].Get();
    const std::size_t shown = std::min(packs.size(), item->References.size());
    ASSERT_EQ(item->Ids.size(), shown);
    for (std::size_t i = 0; i < item->References.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(item->References[i].BuyButtonHolder->ActiveSelf(), i < shown);
        if (i < shown) {
            EXPECT_EQ(item->Ids[i], packs[i].Id) << "in store order";
        }
    }
    EXPECT_TRUE(item->CountdownRunning());
    item->OnBuyButton(static_cast<int>(item->References.size()));
    item->OnBuyButton(-1);
}

// The shipped event, on a day inside its window, offers the shipped packs with their names, icons,
// flags and discounts; the shipped cages and the free cage describe their loot behind their
// information buttons.
TEST_F(MultiplayerShopInTheGameTest, TheShippedEventsPacksAndTheCagesShowWhatTheContentGivesThem) {
    auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
    texts->Data = {{"FormatPercentageExtra", "+{0}%"}, {"ContainsFormationMinionsAtLeast", "At least {0} formations and {1} minions"}};
    Corvane::Localization::LocalizationUtil::Main = texts;
    OnADayOfTheShippedEvent();
    Open();
    EXPECT_TRUE(ButtonShown("Events")) << "the shipped soul-stone event runs on that day";
    ASSERT_EQ(panel->ConverterItems().size(), 1u);
    ConverterShopItem* item = panel->ConverterItems()[0].Get();
    ASSERT_GE(item->References.size(), 3u);
    struct Pack {
        int id;
        const char* name;
        const char* icon;
        const char* discount;  // empty: hidden
    };
    const Pack packs[] = {{1, "SoulStonePackSmallName", "Icon-Shop-SoulStonesSmall", ""},
                          {2, "SoulStonePackMediumName", "Icon-Shop-SoulStonesMedium", ""},
                          {3, "SoulStonePackLargeName", "Icon-Shop-SoulStonesLarge", "+15%"}};
    ASSERT_EQ(item->Ids.size(), std::size(packs));
    for (std::size_t i = 0; i < std::size(packs); ++i) {
        SCOPED_TRACE(packs[i].name);
        EXPECT_EQ(item->Ids[i], packs[i].id);
        EXPECT_EQ(item->NameKeys[i], packs[i].name);
        EXPECT_EQ(item->References[i].IconTexture->TextureName, packs[i].icon);
        const bool discounted = std::string(packs[i].discount).size() > 0;
        EXPECT_EQ(item->References[i].DiscountLabel->GetGameObject()->ActiveSelf(), discounted);
        if (discounted) {
            EXPECT_EQ(item->References[i].DiscountLabel->Label->Text(), packs[i].discount);
        }
    }
    const auto shipped = MultiplayerShopGUIUtil::GetOrderedSoulStonePacks();
    ASSERT_EQ(shipped.size(), 3u);
    EXPECT_EQ(shipped[1].FeaturedKey, "ShopFeaturedPopular") << "the middle pack's flag";
    EXPECT_TRUE(shipped[0].FeaturedKey.empty());

    // Three cages and the free cage, each with its loot behind its information button: the common cage
    // and the free one a minion, the rare cage two, the epic three.
    ASSERT_GE(panel->DefaultItems().size(), 4u);
    const char* minions[] = {"1", "2", "3", "1"};
    for (std::size_t i = 0; i < 4; ++i) {
        DefaultShopItem* cage = panel->DefaultItems()[i].Get();
        SCOPED_TRACE(cage->NameKey);
        EXPECT_TRUE(cage->References.InformationButtonHolder->ActiveSelf());
        EXPECT_EQ(cage->Description().rfind(std::string("At least 0 formations and ") + minions[i] + " minions\n", 0), 0u) << cage->Description();
    }
    EXPECT_EQ(panel->DefaultItems()[3]->ItemType, ShopItemType::FREE_CHEST);
    Corvane::Localization::LocalizationUtil::Main = nullptr;
}

// The shipped strip lays its sections side by side, in the strip's order (offers, event, chests, ruby
// packs), each section's items in a row, none on top of another.
TEST_F(MultiplayerShopInTheGameTest, TheShippedStripStandsItsSectionsSideBySideAndEachSectionsItemsInARow) {
    GiveRubyPack();
    OnADayOfTheShippedEvent();
    Open();
    ASSERT_TRUE(ButtonShown("Events") && ButtonShown("Chests") && ButtonShown("Rubies"));
    const char* order[] = {"Offers", "Events", "Chests", "Rubies"};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i]);
        const auto* before = Section(order[i - 1])->GetComponent<Platform::UI::Table>();
        const float left = Section(order[i])->GetTransform().LocalPosition().x;
        EXPECT_GE(left, before->GetTransform()->LocalPosition().x + before->LaidWidth()) << "right of " << order[i - 1] << "'s items";
        EXPECT_FLOAT_EQ(Section(order[i])->GetTransform().LocalPosition().y, 0.0f);
    }
    EXPECT_GT(Section("Chests")->GetTransform().LocalPosition().x, Section("Events")->GetTransform().LocalPosition().x);
    Platform::Transform& chests = Section("Chests")->GetTransform();
    ASSERT_GE(chests.ChildCount(), 4u) << "three cages and the free cage";
    for (std::size_t i = 1; i < chests.ChildCount(); ++i) {
        SCOPED_TRACE(i);
        const auto* previous = chests.GetChild(i - 1)->GetGameObject()->GetComponent<Platform::UI::Widget>();
        ASSERT_NE(previous, nullptr) << "a cage item has its size";
        EXPECT_GE(chests.GetChild(i)->LocalPosition().x, chests.GetChild(i - 1)->LocalPosition().x + static_cast<float>(previous->Width()));
        EXPECT_FLOAT_EQ(chests.GetChild(i)->LocalPosition().y, chests.GetChild(0)->LocalPosition().y);
    }
}

// A finger's swipe along the shipped strip: let go, the strip coasts on the way it went, slower each
// frame, and comes to rest where its momentum ran out; no spring takes it to a section.
TEST_F(MultiplayerShopInTheGameTest, ASwipeOnTheShippedStripCoastsOnWhereTheFingerSentItRatherThanSnappingToASection) {
    GiveRubyPack();
    Open();
    Step(180);
    Platform::UI::ScrollView* view = panel->ScrollView.Get();
    ASSERT_NE(view, nullptr);
    Platform::Transform& strip = view->GetGameObject()->GetTransform();
    ASSERT_NE(panel->FreeChestCachedTransform.Get(), nullptr);
    EXPECT_NEAR(panel->FreeChestCachedTransform->GetTransform().Position().x, view->WindowMiddle().x, 0.5f)
        << "the opening's spring brought the free cage to the window's middle";
    const float rested = strip.LocalPosition().x;
    ASSERT_TRUE(Platform::UI::TouchDriver::Swipe(view->GetGameObject(), Platform::Vector3(-200.0f, 0.0f, 0.0f)).Reached) << "the strip takes a finger";
    const float released = strip.LocalPosition().x;
    EXPECT_FLOAT_EQ(released, rested - 200.0f);
    float last = released;
    float lastStep = 1e9f;
    int frames = 0;
    for (; frames < 600 && (frames == 0 || view->IsCoasting()); ++frames) {
        Step();
        const float step = last - strip.LocalPosition().x;
        EXPECT_GE(step, 0.0f) << "frame " << frames << ": on the way the finger went";
        EXPECT_LE(step, lastStep) << "frame " << frames << ": never faster";
        lastStep = step;
        last = strip.LocalPosition().x;
        const auto* spring = view->GetGameObject()->GetComponent<Platform::UI::SpringPanel>();
        EXPECT_TRUE(spring == nullptr || !spring->Enabled()) << "frame " << frames << ": no spring carries it to a section";
    }
    EXPECT_GT(frames, 10) << "it coasted";
    EXPECT_LT(last, released - 50.0f) << "well past where the finger let go";
    EXPECT_FALSE(view->IsCoasting());
}

TEST_F(MultiplayerShopInTheGameTest, AfterADragTheLowestQualifyingSectionIsHighlighted) {
    GiveRubyPack();
    Open();
    // The view's middle stands at 0. Both filled sections at or left of it: the first in authored
    // order, which the shipped panel authors from the strip's right end, so the ruby packs.
    panel->ScrollView->GetTransform()->SetPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
    Platform::Transform& chests = Section("Chests")->GetTransform();
    Platform::Transform& rubies = Section("Rubies")->GetTransform();
    chests.SetPosition(Platform::Vector3(-300.0f, 0.0f, 0.0f));
    rubies.SetPosition(Platform::Vector3(-10.0f, 0.0f, 0.0f));
    panel->OnMomentumMove();
    EXPECT_EQ(MultiplayerShopPanel::CurrentFilter, FilterType::HARD_CURRENCY);
    // The ruby packs right of the middle: the chests.
    rubies.SetPosition(Platform::Vector3(500.0f, 0.0f, 0.0f));
    panel->OnMomentumMove();
    EXPECT_EQ(MultiplayerShopPanel::CurrentFilter, FilterType::CHESTS);
    chests.SetPosition(Platform::Vector3(500.0f, 0.0f, 0.0f));
    // None at or left of it: no section.
    rubies.SetPosition(Platform::Vector3(800.0f, 0.0f, 0.0f));
    panel->OnMomentumMove();
    EXPECT_EQ(MultiplayerShopPanel::CurrentFilter, FilterType::NONE);
    // Jumping to the highlighted section again moves no button.
    panel->OnFilterItem(FilterType::CHESTS);
    Platform::Tweening::Tweens::Release();
    panel->OnFilterItem(FilterType::CHESTS);
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 0u);
}

// A finger drags the strip and lets go, and the strip coasts on (a spring carries it) until the ruby
// packs stand left of the window's middle: the highlight passes from the chests to the ruby packs on a
// frame of the coast, before the strip rests, told by nothing but the strip's movement. A jump by the
// filters moves the strip with no finger on it and leaves the section it chose highlighted.
TEST_F(MultiplayerShopInTheGameTest, TheHighlightFollowsTheStripFrameByFrameAsItCoastsAfterADrag) {
    GiveRubyPack();
    Open();
    ASSERT_EQ(MultiplayerShopPanel::CurrentFilter, FilterType::CHESTS);
    Platform::UI::ScrollView* view = panel->ScrollView.Get();
    Platform::Transform& strip = view->GetGameObject()->GetTransform();
    ASSERT_EQ(view->WindowMiddle().x, 0.0f);
    // The strip's sections side by side: the chests just left of the middle, the ruby packs 300 to its
    // right, the empty offers and event far off.
    const std::pair<const char*, float> laid[] = {{"Chests", -50.0f}, {"Rubies", 300.0f}, {"Offers", 2000.0f}, {"Events", 2500.0f}};
    for (auto [name, x] : laid) Section(name)->GetTransform().SetPosition(Platform::Vector3(x, 0.0f, 0.0f));
    view->SetDragging(true);
    strip.SetLocalPosition(strip.LocalPosition() + Platform::Vector3(-1.0f, 0.0f, 0.0f));
    Step();
    // Let go: a spring carries the strip on 550 to the left.
    view->SetDragging(false);
    const Platform::Vector3 target = strip.LocalPosition() - Platform::Vector3(550.0f, 0.0f, 0.0f);
    auto* spring = Platform::UI::SpringPanel::Begin(view->GetGameObject(), target, 8.0f);
    Step();
    ASSERT_TRUE(spring->Enabled());
    EXPECT_EQ(MultiplayerShopPanel::CurrentFilter, FilterType::CHESTS) << "the ruby packs not yet at the middle";
    bool switchedWhileMoving = false;
    for (int frame = 0; frame < 600 && spring->Enabled(); ++frame) {
        Step();
        if (MultiplayerShopPanel::CurrentFilter == FilterType::HARD_CURRENCY && spring->Enabled()) switchedWhileMoving = true;
    }
    EXPECT_FALSE(spring->Enabled());
    EXPECT_TRUE(switchedWhileMoving);
    EXPECT_EQ(MultiplayerShopPanel::CurrentFilter, FilterType::HARD_CURRENCY);
    Step();
    EXPECT_FALSE(view->IsCoasting()) << "a frame without movement ends the coast";
    // The filters' jump back to the chests moves the strip with no drag: the chests stay lit.
    panel->OnFilterItem(FilterType::CHESTS);
    Step(3);
    EXPECT_EQ(MultiplayerShopPanel::CurrentFilter, FilterType::CHESTS);
}

// The shop goes away in the middle of a coast while its strip coasts on: the strip's movement reaches
// no shop, the highlight stays, and what the shop left shared points at nothing.
TEST_F(MultiplayerShopInTheGameTest, AShopDestroyedMidCoastIsNotReachedByItsStrip) {
    GiveRubyPack();
    Open();
    Platform::UI::ScrollView* view = panel->ScrollView.Get();
    Platform::Transform& strip = view->GetGameObject()->GetTransform();
    view->SetDragging(true);
    Step();
    view->SetDragging(false);
    Platform::UI::SpringPanel::Begin(view->GetGameObject(), strip.LocalPosition() - Platform::Vector3(2000.0f, 0.0f, 0.0f), 8.0f);
    Step(2);
    ASSERT_TRUE(view->IsCoasting());
    const FilterType lit = MultiplayerShopPanel::CurrentFilter;
    Platform::Object::Destroy(panel);
    panel = nullptr;
    Step(10);
    EXPECT_TRUE(view->IsCoasting());
    EXPECT_EQ(MultiplayerShopGUIUtil::ShopPanelCached, nullptr);
    EXPECT_EQ(MultiplayerShopPanel::CurrentFilter, lit);
}

// The special offer's popup ships its own class, so the handler's opening of it offers the minion.
TEST_F(MultiplayerShopInTheGameTest, TheSpecialOffersShippedPopupCarriesItsOffer) {
    auto loaded = Platform::SceneTemplate::Load("bundles/popups/multiplayerspecialoffer", "MultiplayerSpecialOffer");
    ASSERT_TRUE(loaded) << loaded.Error;
    auto* offer = loaded.Asset->Prototype()->GetComponent<Corvane::Multiplayer::GUI::Panels::MultiplayerSpecialOfferPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_NE(offer->ConfirmButtonBehaviour.Get(), nullptr);
}

}  // namespace
