// The boosters tab: its list for the current boss, selection and preselection, the quantity and its
// prices after the VIP rule, the purchase through "buy_booster" (the funds test, one purchase at a
// time, the answer booked and its chests shown, a refusal freeing the controls), and the preview's
// rebuild rules, its stopped rebuilds and its bounded wait.

#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "items/ItemCollectionAsset.h"
#include "meta/events/EventCollectionAsset.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "meta/shop/IShopChestPopups.h"
#include "meta/shop/ShopBoostersPanel.h"
#include "meta/shop/ShopItemBooster.h"
#include "meta/shop/StaticShopBooster.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/shop/BuyBoosterTO.h"
#include "net/records/vip_offers/VipPermanentRewardBundle.h"
#include "net/records/vip_offers/VipTierConfig.h"
#include "platform/engine/Object.h"
#include "platform/ui/Grid.h"
#include "items/equipment/IModelAssetSource.h"
#include "platform/physics/LayerMask.h"
#include "platform/audio/AudioManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "player/handler/PlayerItemsContext.h"
#include "support/MapScreenFixture.h"
#include "ui/EventBaloonBase.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::GUI::Panels::ShopBoostersPanel;
using Corvane::GUI::Panels::ShopItemBooster;
using Platform::GameObject;

// Assembles a boosters tab from bare UI objects and drives it through its public methods against a
// transport, a content loader and a chest recorder that the test controls. SetUp registers texts,
// popups, VIP tier, catalogue and player currencies first and builds the panel last; Open then
// opens it and steps three seconds so that list, selection and preview settle. A test acts, steps
// frames, answers a request or delivers a held load, and reads labels, counts and balances. The
// preview fixture adds weapons and a dummy; there the two static boosters head the list, so the
// same dynamic boosters sit two entries later.
GameObject* BoostersChild(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// Bundles arrive at once; templates (popups, dummies) arrive when the test lets them.
class BoostersContent : public Corvane::UI::IUIContent {
public:
    // Keyed by asset name alone; the bundle name passed to LoadTemplate plays no part.
    std::unordered_map<std::string, GameObject*> Templates;
    // Requests not yet answered, in the order they were made; a test delivers one by calling its
    // second member.
    std::vector<std::pair<std::string, std::function<void(GameObject*)>>> Held;
    bool HoldTemplates = false;

    // Has no text for any key, so the texts the tests read come from the fixture's table.
    std::optional<std::string> Text(std::string_view) const override { return std::nullopt; }
    void LoadBundle(const std::string&, std::function<void()> loaded) override { loaded(); }
    // Answers inside the call when the template is known and nothing is held, so the caller's
    // callback runs before this returns. A name missing from Templates is held as well, not
    // answered with null, and so looks like a load still under way.
    void LoadTemplate(const std::string&, const std::string& assetName, std::function<void(GameObject*)> loaded) override {
        auto it = Templates.find(assetName);
        if (HoldTemplates || it == Templates.end()) {
            Held.emplace_back(assetName, std::move(loaded));
            return;
        }
        loaded(it->second);
    }
};

// The template stays inactive; PopupText later reads the description label that is wired here.
GameObject* BoostersPopupTemplate(const char* name) {
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    auto* popup = root->AddComponent<Corvane::UI::GenericConfirmationPopup>();
    popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
    popup->PopupTitle = BoostersChild(root, "Title")->AddComponent<Platform::UI::Label>();
    popup->PopupDescription = BoostersChild(root, "Description")->AddComponent<Platform::UI::Label>();
    return root;
}

// Shows nothing and keeps both arguments: the rewards to be counted, and the closing callback,
// which is stored and not run when the popup opens.
class RecordingChests : public Corvane::Shop::IShopChestPopups {
public:
    std::vector<std::shared_ptr<POCO::RewardInfo>> Opened;
    std::function<void()> Closed;
    void OpenChestPopup(const std::shared_ptr<POCO::RewardInfo>& reward, std::function<void()> closed) override {
        Opened.push_back(reward);
        Closed = std::move(closed);
    }
};

// Relies on the map screen fixture for the player handler, boss, VIP settings, texts, transport
// and balances, and adds what the boosters tab needs on top.
class ShopBoostersPanelTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        // The two texts differ, so the description tells which currency's popup has opened.
        texts->Data["BuyBoostersPopupNoRuby"] = "no rubies";
        texts->Data["BuyBoostersPopupNoGold"] = "no gold";
        texts->Data["Ruby30Text"] = "Ruby30Text";
        content.Templates["RubiesPopup"] = BoostersPopupTemplate("RubiesPopup");
        content.Templates["GoldPopup"] = BoostersPopupTemplate("GoldPopup");
        // Hands over the address of a member, so TearDown has to install null again before the
        // fixture goes.
        Corvane::UI::UIContent::Install(&content);
        chestsSlot.emplace(Corvane::Shop::IShopChestPopups::Current, &chests);
        popups = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();

        // The player's tier: boosters 10 % cheaper, one VIP point a ruby.
        vip->HardCurrencyToVipPointsRate = 1.0f;
        auto tier = std::make_shared<POCO::VIP::VipTierConfig>();
        tier->VipLevel = 1;
        tier->PermanentRewards = std::make_shared<POCO::VIP::VipPermanentRewardBundle>();
        // A change in percent: a price of 30 becomes 30 x 0.9 = 27.
        tier->PermanentRewards->BoostersPriceMultiplier = -10.0f;
        // The tier list is optional and has to be created before a tier can be pushed into it.
        vip->Tiers.emplace();
        vip->Tiers->push_back(tier);

        holder = GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        // The list keeps this order, so the entry numbers used below are indices into
        // ShopBoosters: 0 is 1001, 1 is 1002, 2 is 1003. Id 1002 comes again at index 3 so that a
        // preselection by id has two candidates. The static boosters name weapons 501 and 502,
        // which the preview fixture supplies.
        catalogue = std::make_shared<Corvane::Booster::BoosterCollectionAsset>(nlohmann::json::parse(R"({
            "ShopBoosters": [
                {"Infos": {"Id": 1001, "Name": "Ruby30", "CurrencyType": 2, "Description": "Ruby30Text"}, "Tier": 2, "Rarity": 3,
                 "CanBeBought": true, "OriginalPrice": 150, "InitialOriginalPrice": 150},
                {"Infos": {"Id": 1002, "Name": "Ruby7", "CurrencyType": 2}, "Tier": 2, "CanBeBought": true, "OriginalPrice": 35, "InitialOriginalPrice": 35},
                {"Infos": {"Id": 1003, "Name": "Gold", "CurrencyType": 1}, "Tier": 2, "CanBeBought": true, "OriginalPrice": 25, "InitialOriginalPrice": 25},
                {"Infos": {"Id": 1002, "Name": "Ruby7Again", "CurrencyType": 2}, "Tier": 2, "CanBeBought": true, "OriginalPrice": 35, "InitialOriginalPrice": 35}
            ],
            "StaticShopBoosters": [
                {"Infos": {"Id": 45000, "Name": "StaticA", "PriceHard": 4}, "Fragments": [501]},
                {"Infos": {"Id": 45001, "Name": "StaticB", "PriceHard": 4}, "Fragments": [502]}
            ]
        })").get<Corvane::Booster::BoosterCollectionAsset>());
        holder->Set<Corvane::Booster::BoosterCollectionAsset>(catalogue);
        boss->SetExperienceLevel(3);
        Corvane::Players::PlayerItemsContext::Install();
        // The second amount is rubies: the 100 added here cover the dearest purchase made below,
        // 81 for three of booster 1001.
        handler->Player->GiveCurrencies(1000, 100, 0, 0, 0, "test", false, false);

        panel = BuildPanel();
    }
    // The slots, the alias and the installed content point at things owned by this fixture, so
    // they are emptied before it is destroyed. The preselected booster is static and would
    // otherwise decide the selection in the next test, hence the reset to 0.
    void TearDown() override {
        Corvane::Players::PlayerItemsContext::Release();
        chestsSlot.reset();
        Corvane::Util::Alias::Holder = {};
        MapScreenFixture::TearDown();
        Corvane::UI::UIContent::Install(nullptr);
        ShopBoostersPanel::SetPreSelectBooster(0);
    }

    // Wires by hand the fields that the tab reads. The entry template gets a price label, a
    // highlight and an arrow, and the tab makes its list entries from it.
    ShopBoostersPanel* BuildPanel() {
        GameObject* root = GameObject::Create("Boosters");
        auto* built = root->AddComponent<ShopBoostersPanel>();
        GameObject* templates = BoostersChild(root, "Templates");
        // The holder is switched off and the entry itself is left alone, which hides the template
        // without changing its own active flag.
        templates->SetActive(false);
        GameObject* entry = BoostersChild(templates, "Entry");
        auto* item = entry->AddComponent<ShopItemBooster>();
        item->BoosterPrice = BoostersChild(entry, "Price")->AddComponent<Platform::UI::Label>();
        item->Highlight = BoostersChild(entry, "Highlight")->AddComponent<Platform::UI::Sprite>();
        item->BoosterArrow = BoostersChild(entry, "Arrow")->AddComponent<Platform::UI::Sprite>();
        built->BoosterItemPrefab = entry;
        built->BoosterGrid = BoostersChild(root, "Grid")->AddComponent<Platform::UI::Grid>();
        built->SelectedBoosterDescription = BoostersChild(root, "Description")->AddComponent<Platform::UI::Label>();
        built->PriceLabel = BoostersChild(root, "Price")->AddComponent<Platform::UI::Label>();
        built->VipPointsLabel = BoostersChild(root, "Vip")->AddComponent<Platform::UI::Label>();
        built->CountLabel = BoostersChild(root, "Count")->AddComponent<Platform::UI::Label>();
        built->VipPointsHolder = BoostersChild(root, "VipHolder");
        built->PriceHardIcon = BoostersChild(root, "RubyIcon");
        built->PriceSoftIcon = BoostersChild(root, "GoldIcon");
        built->DecreaseButton = BoostersChild(root, "Minus")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        built->IncreaseButton = BoostersChild(root, "Plus")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        built->ModelHolder = BoostersChild(root, "ModelHolder");
        built->ModelParent = &BoostersChild(root, "ModelParent")->GetTransform();
        // The index in this list is the position the rotation tests speak of: 0 to 4, with 2 in
        // the middle for a lone model.
        for (const char* place : {"Place0", "Place1", "Place2", "Place3", "Place4"}) {
            built->ModelPlaceholders.emplace_back(&BoostersChild(root, place)->GetTransform());
        }
        built->ModelOverlaySprite = BoostersChild(root, "Overlay")->AddComponent<Platform::UI::Sprite>();
        built->LoadingHandler = Corvane::UI::CVUILoadingHandler::AddTo(*BoostersChild(root, "Loading"));
        // The wait before a held stepper's second step; the frame numbers in the stepper test are
        // worked out from it.
        built->CounterInterval = 0.1f;
        return built;
    }
    // Three seconds are enough for the list, the first selection and an unhindered preview build
    // with its overlay fade, yet short of the four seconds after which a full row rotates.
    void Open() {
        panel->OpenPanel();
        Step(30, 0.1f);
    }
    // Goes through at(), so an index past the list throws instead of reading outside it.
    ShopItemBooster* Entry(std::size_t index) const { return panel->BoosterItems().at(index).Get(); }
    std::string Label(const Platform::ObjectRef<Platform::UI::Label>& label) const { return label->Text(); }
    // Returns a text of its own when no popup is open, so a missing popup fails the comparison
    // with a readable value instead of following a null pointer.
    std::string PopupText() const {
        Corvane::UI::GenericConfirmationPopup* popup = popups->CurrentPopup();
        return popup != nullptr ? popup->PopupDescription->Text() : std::string("no popup");
    }
    // Keeps list order and repeated ids, so a comparison covers sorting and duplicates as well as
    // content.
    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (const auto& item : panel->BoosterItems()) ids.push_back(item->Booster->Infos.Id);
        return ids;
    }
    // Answers the request with this index, counted from 0 in sending order, with a successful
    // reward of that many chests, each for booster 1001. The parameter hides the fixture's
    // recorder of the same name inside this method. The reward list is created even for a count of
    // 0, so it would be present but empty.
    void AnswerChests(std::size_t request, int chests) {
        POCO::RewardInfo reward;
        reward.BoosterReward.emplace();
        for (int i = 0; i < chests; ++i) {
            auto chest = std::make_shared<POCO::BoosterReward>();
            chest->BoosterId = 1001;
            reward.BoosterReward->push_back(chest);
        }
        reward.HasEnoughSpaceForItems = true;
        transport->Answer(request, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
    }

    BoostersContent content;
    RecordingChests chests;
    // Optional, so that the slot can be filled in SetUp and emptied at a fixed point in TearDown.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Shop::IShopChestPopups*>> chestsSlot;
    Corvane::UI::PopupHandler* popups = nullptr;
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    std::shared_ptr<Corvane::Booster::BoosterCollectionAsset> catalogue;
    ShopBoostersPanel* panel = nullptr;
};

TEST_F(ShopBoostersPanelTest, TheListShowsTheBossesBoostersAndSelectsThePreselectedOne) {
    Open();
    EXPECT_EQ(ListedIds(), (std::vector<int>{1001, 1002, 1003, 1002}));
    EXPECT_EQ(panel->SelectedBooster(), Entry(0)) << "without a preselection the first";
    EXPECT_EQ(Label(Entry(0)->BoosterPrice), "27") << "30 rubies, 10 % off, rounded up";
    EXPECT_EQ(Label(Entry(2)->BoosterPrice), "36") << "40 gold, 10 % off";
    EXPECT_EQ(Label(panel->SelectedBoosterDescription), "Ruby30Text");
    EXPECT_EQ(panel->BackgroundColorIndex(), 2) << "an epic booster's colour";
    panel->ClosePanel();
    Step(10, 0.1f);
    EXPECT_EQ(ShopBoostersPanel::PreSelectedBooster(), 0);

    // Id 1002 stands at entries 1 and 3 and the later one wins. The unknown 777 and the negative
    // -5 fall back to the first entry, the same as having no preselection.
    const struct {
        int preselected;
        std::size_t selected;
    } rows[] = {{1002, 3}, {1003, 2}, {777, 0}, {-5, 0}};
    for (const auto& row : rows) {
        // Has to come before the opening, which is when the preselection is looked up in the new
        // list.
        ShopBoostersPanel::SetPreSelectBooster(row.preselected);
        Open();
        EXPECT_EQ(panel->SelectedBooster(), Entry(row.selected)) << "preselection " << row.preselected;
        EXPECT_EQ(panel->BoosterItems().size(), 4u) << "the list is rebuilt at each opening, not added to";
        panel->ClosePanel();
        Step(10, 0.1f);
    }
}

TEST_F(ShopBoostersPanelTest, TheQuantityRunsFromOneToTenWithPricesAfterTheVipRule) {
    Open();
    EXPECT_EQ(panel->Count(), 1);
    EXPECT_FALSE(panel->DecreaseButton->IsActive());
    // At the lower bound the call itself must do nothing, whatever the button shows.
    panel->Decrement();
    EXPECT_EQ(panel->Count(), 1);
    // Twelve steps from 1 would reach 13; the count stops at 10.
    for (int i = 0; i < 12; ++i) panel->Increment();
    EXPECT_EQ(panel->Count(), 10);
    EXPECT_FALSE(panel->IncreaseButton->IsActive());
    EXPECT_TRUE(panel->DecreaseButton->IsActive());

    // PriceHard 30 at 3 with -10 %: the label discounts the total of 90 once, 81; 90 VIP points.
    // PriceHard 7 at 3: the label 19 = ceil(18.9); a gold booster earns no VIP points.
    const struct {
        // For the two rows not worked out above: 40 gold x 3 = 120, less 10 % is 108, with 0
        // points; one booster at 30 rubies costs 27 and earns 30 points, counted before the
        // discount.
        std::size_t entry;
        int count;
        const char* price;
        const char* points;
    } rows[] = {{0, 3, "81", "90"}, {1, 3, "19", "21"}, {2, 3, "108", "0"}, {0, 1, "27", "30"}};
    for (const auto& row : rows) {
        // Another entry puts the count back to 1, while the same entry keeps it, so the loops
        // below step up or down to the row's count. The first row starts with entry 0 still
        // selected at 10 and comes down to 3.
        panel->SelectBooster(Entry(row.entry));
        while (panel->Count() < row.count) panel->Increment();
        while (panel->Count() > row.count) panel->Decrement();
        EXPECT_EQ(Label(panel->PriceLabel), row.price) << "entry " << row.entry;
        EXPECT_EQ(Label(panel->VipPointsLabel), row.points) << "entry " << row.entry;
        EXPECT_EQ(Label(panel->CountLabel), std::to_string(row.count));
    }
    // The last row left a ruby booster selected, so the gold icon is off and the VIP points are
    // on.
    EXPECT_TRUE(panel->PriceSoftIcon->ActiveSelf() == false && panel->VipPointsHolder->ActiveSelf());

    // Selecting the selected entry again keeps the quantity.
    panel->Increment();
    panel->SelectBooster(Entry(0));
    EXPECT_EQ(panel->Count(), 2);
    panel->SelectBooster(Entry(2));
    EXPECT_EQ(panel->Count(), 1) << "another booster starts at 1";
    EXPECT_TRUE(panel->PriceSoftIcon->ActiveSelf());
    EXPECT_FALSE(panel->VipPointsHolder->ActiveSelf());
}

TEST_F(ShopBoostersPanelTest, AHeldStepperStepsAtOnceThenOnePercentFasterAndStopsAtTen) {
    Open();
    // A power of two, so adding up frame times brings no rounding error and a step falls on a
    // predictable frame.
    constexpr float dt = 1.0f / 1024.0f;
    panel->IncrementStart();
    EXPECT_EQ(panel->Count(), 2);
    // 0.1 s is 102.4 frames: the next step lands on frame 103; the one after 0.099 s later, 205.
    const struct {
        // The second interval is 0.099 x 1024 = 101.4 frames. Counted from the step at frame 103
        // it ends on frame 205; counted from the exact 102.4 it would end on 204. The row for 204
        // therefore pins that a new wait starts at the frame of the last step and carries no
        // remainder over.
        int frame;
        int count;
    } rows[] = {{102, 2}, {103, 3}, {204, 3}, {205, 4}};
    int frame = 0;
    for (const auto& row : rows) {
        // The rows hold frames since the press, so only the difference to the row before is
        // stepped.
        Step(row.frame - frame, dt);
        frame = row.frame;
        EXPECT_EQ(panel->Count(), row.count) << "frame " << row.frame;
    }
    // Six steps are left from 4 to 10, each after fewer than 102 frames, so 2000 frames run well
    // past the bound.
    Step(2000, dt);
    EXPECT_EQ(panel->Count(), 10);
    panel->IncrementStop();
    panel->DecrementStart();
    // The press itself steps once, before a frame has passed.
    EXPECT_EQ(panel->Count(), 9);
    panel->DecrementStop();
    // About five intervals of 0.1 s, long enough for a stepper still running to show.
    Step(500, dt);
    EXPECT_EQ(panel->Count(), 9) << "released: no more steps";
}

TEST_F(ShopBoostersPanelTest, ShortOfRubiesThePopupOpensAndNothingIsSent) {
    Open();
    // PriceHard 7 at 3: the label says 19, but the funds test needs 3 x ceil(6.3) = 21.
    panel->SelectBooster(Entry(1));
    panel->Increment();
    panel->Increment();
    // Gives the difference, negative here, that leaves exactly 20 rubies: enough for the 19 on the
    // label and one short of the 21 that the funds test asks for.
    handler->Player->GiveCurrencies(0, 20 - handler->Player->HardCurrency(), 0, 0, 0, "test", false, false);
    panel->BuyBooster();
    Step(3, 0.1f);
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(PopupText(), "no rubies");
    // A purchase stopped by the funds test leaves the tab as it was, with the stepper free, so the
    // player can lower the count and try again.
    EXPECT_EQ(panel->Count(), 3) << "the quantity is kept";
    EXPECT_TRUE(panel->CanIncrement());
}

TEST_F(ShopBoostersPanelTest, ABuyIsSentOnceAndItsAnswerIsBookedAndItsChestsShown) {
    Open();
    panel->Increment();
    panel->Increment();
    // Taken before the purchase, so the differences below cover both sending and booking.
    const auto before = Now();
    panel->BuyBooster();
    panel->BuyBooster();  // the second tap while the first is outstanding
    Step(2, 0.1f);
    ASSERT_EQ(transport->SentCount(), 1u) << "two taps buy once";
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/buy_booster");
    // Reads the request back from its wire form, so the fields are checked as they leave the
    // client.
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Booster::BuyBoosterTO>(transport->SentAt(0).Data().Body);
    EXPECT_EQ(*sent->PlayerId, "p-1");
    EXPECT_EQ(sent->BossId, 3);
    EXPECT_EQ(sent->BoosterId, 1001);
    // Three boosters travel as one request with a quantity, not as three requests.
    EXPECT_EQ(sent->BoosterQuantityToIncrement, 3);
    EXPECT_FALSE(panel->CanIncrement());
    panel->Increment();
    EXPECT_EQ(panel->Count(), 3) << "the stepper waits for the answer";

    int heard = 0;
    // Counts through a pointer, so the count lands in the local variable even if the listener is
    // copied. Register takes its address, so it has to stay alive until the answer has been
    // handled.
    struct Heard {
        int* count;
        void operator()(const std::shared_ptr<POCO::RewardInfo>&) const { ++*count; }
    } listener{&heard};
    panel->OnChestsBought.Register(&listener);
    AnswerChests(0, 3);
    Step(5, 0.1f);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(panel->CanIncrement());
    const auto after = Now();
    // 3 x 30 = 90 rubies, less 10 % is 81.
    EXPECT_EQ(after.hard, before.hard - 81) << "the rubies fall by the label's price";
    EXPECT_EQ(after.soft, before.soft);
    // The points of the 90 rubies before the tier's price cut, one a ruby; the VIP bonus rule leaves
    // points unchanged.
    EXPECT_EQ(after.vip, before.vip + 90) << "the rubies' VIP points, before the tier's price cut";
    ASSERT_EQ(chests.Opened.size(), 1u);
    // The three chests arrive together in one popup call.
    EXPECT_EQ(chests.Opened.front()->BoosterReward->size(), 3u);
    EXPECT_TRUE(env.Services.NoPopups());
}

TEST_F(ShopBoostersPanelTest, ARefusedBuyFreesTheStepperAndTheBuyButton) {
    Open();
    panel->BuyBooster();
    Step(2, 0.1f);
    ASSERT_EQ(transport->SentCount(), 1u);
    POCO::RewardInfo refused;
    // A refusal travels inside a successful HTTP answer; the error field is what tells it from a
    // reward.
    refused.Error = std::string("104");
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(refused)));
    Step(3, 0.1f);
    EXPECT_TRUE(panel->CanIncrement());
    EXPECT_FALSE(panel->Buying());
    // Freeing the controls must not swallow the message that explains the refusal to the player.
    EXPECT_EQ(env.Services.BusinessErrorPopups.size(), 1u) << "the refusal's own popup still shows";
    EXPECT_TRUE(chests.Opened.empty());
    panel->Increment();
    EXPECT_EQ(panel->Count(), 2);
    // Shows that the guard against a second purchase is lifted after a refusal, not just that the
    // flag reads false.
    panel->BuyBooster();
    Step(2, 0.1f);
    EXPECT_EQ(transport->SentCount(), 2u) << "a new purchase can be sent";
}

TEST_F(ShopBoostersPanelTest, APanelGoneWhileItsPurchaseIsInFlightIsNotReached) {
    Open();
    panel->BuyBooster();
    Step(2, 0.1f);
    ASSERT_EQ(transport->SentCount(), 1u);
    // Taken with the request already out, so a later difference could come only from the answer.
    const auto before = Now();
    Platform::Object::Destroy(panel->GetGameObject());
    // Lets the destruction take effect before the answer arrives.
    Step();
    AnswerChests(0, 1);
    Step(5, 0.1f);
    EXPECT_TRUE(chests.Opened.empty());
    // Besides showing no chest, the late answer changes none of the player's balances.
    EXPECT_EQ(Now(), before);
}

TEST_F(ShopBoostersPanelTest, WithoutACurrentBossTheTabListsNothingAndBuysNothing) {
    // Cleared before the opening, because that is when the list is made for the current boss.
    handler->Player->Bosses.clear();
    Open();
    EXPECT_TRUE(panel->BoosterItems().empty());
    EXPECT_EQ(panel->SelectedBooster(), nullptr);
    panel->BuyBooster();
    panel->Increment();
    // Buying, stepping and refreshing are called with nothing selected, and each has to return
    // without following the null selection.
    panel->UpdateBoosterInformations();
    Step(3, 0.1f);
    EXPECT_EQ(transport->SentCount(), 0u);
    // An empty tab must not pass for a lack of funds and open that popup.
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
}

TEST_F(ShopBoostersPanelTest, TheBalloonShowsADoubleLootEventAndIsSetUpAgainASecondAfterItsTimerEnds) {
    using Type = POCO::Misc::TimedEventType;
    // The event calendar is shared state outside the fixture, so it is released before this test
    // fills it and again at the end.
    Corvane::Events::TimedEventUtil::Release();
    const Platform::DateTime reference(2027, 3, 10, 0, 0, 0, Platform::DateTimeKind::Utc);
    auto events = std::make_shared<Corvane::Events::EventCollectionAsset>();
    events->ReferenceDate = Corvane::Util::SerializedDateTime::FromDateTime(reference);
    // Three days of double loot, then two of gold, make a cycle of five days. Day 1 falls in the
    // first stretch, day 3 and an hour in the second, and day 5 and an hour is back at double
    // loot.
    events->Sequence = {{Type::DoubleLoot, 3}, {Type::SoftCurrency, 2}};
    for (Type type : {Type::DoubleLoot, Type::SoftCurrency}) {
        Corvane::Events::TimedEvent event;
        // Shifts the ids away from the type values, so the balloon's 10 is seen to be the event's
        // id and not its type.
        event.Id = static_cast<int>(type) + 10;
        event.EventType = type;
        event.Multiplier = 1.0f;
        events->List.push_back(event);
    }
    holder->Set<Corvane::Events::EventCollectionAsset>(events);
    auto* clock = GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
    clock->Now = reference.AddDays(1);
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    auto* balloon = GameObject::Create("Balloon")->AddComponent<Corvane::UI::EventBaloonBase>();
    // Assigned before the opening, where the tab sets the balloon up for the running event.
    panel->EventBaloon = balloon;

    Open();
    EXPECT_TRUE(balloon->IsShown());
    EXPECT_EQ(balloon->ShownEvent(), 10) << "the running double-loot event";

    // The gold event follows: when the balloon's countdown ends it is set up again a second later.
    clock->Now = reference.AddDays(3).AddHours(1);
    balloon->OnTimerEnded.Call();
    // Half a second after the timer's end; the six steps that follow bring it to 1.1 s, just past
    // the one-second delay.
    Step(5, 0.1f);
    EXPECT_TRUE(balloon->IsShown()) << "not before the second";
    Step(6, 0.1f);
    EXPECT_FALSE(balloon->IsShown()) << "a gold event fades the balloon out";

    // Back to double loot: the calendar's change sets it up at once.
    clock->Now = reference.AddDays(5).AddHours(1);
    // No frame is stepped before the check, so the set-up has to happen inside the call.
    Corvane::Events::TimedEventUtil::OnEventChange.Call();
    EXPECT_TRUE(balloon->IsShown());
    panel->ClosePanel();
    Step(5, 0.1f);
    clock->Now = reference.AddDays(3).AddHours(1);
    // The clock stands in the gold event again, which would fade the balloon out if the closed tab
    // still listened.
    Corvane::Events::TimedEventUtil::OnEventChange.Call();
    EXPECT_TRUE(balloon->IsShown()) << "a closed tab no longer follows the calendar";
    Corvane::Events::TimedEventUtil::Release();
}

// Inherits the tab and its catalogue and adds what the model preview looks up: weapons by id and
// dummies by name.
class ShopBoosterPreviewTest : public ShopBoostersPanelTest {
protected:
    void SetUp() override {
        ShopBoostersPanelTest::SetUp();
        handler->Player->FinishedItemSkinsTutorial = true;
        // Two weapons, one for each static booster: each shows one dummy.
        auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        for (int id : {501, 502}) {
            Corvane::Units::Items::EquipmentConfig weapon;
            weapon.Id = id;
            weapon.Slot = Corvane::Units::Items::EquipmentSlot::Weapon;
            weapon.Type.Class = Corvane::Units::UnitClassNew::Warrior;
            // The differing specialisations lead to two dummy names, so each static booster asks
            // for a template of its own.
            weapon.Type.Spec = id == 501 ? Corvane::Units::UnitSpec::Spec2 : Corvane::Units::UnitSpec::AnySpec;
            items->EquipmentList.push_back(weapon);
        }
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
        dummy = GameObject::Create("Dummy");
        dummy->SetActive(false);
        // Both names give the same object; tests that add meshes or mounts to it do so before
        // opening, so that the shown model has them.
        content.Templates["Warrior-Spec2-Dummy"] = dummy;
        content.Templates["Warrior-AnySpec-Dummy"] = dummy;
    }
    // The only static booster gives six weapons, each shown alone as a dummy.
    void SixWeaponsOnOneStaticBooster() {
        auto items = std::const_pointer_cast<Corvane::Units::Items::ItemCollectionAsset>(
            Corvane::Util::Alias::Get<Corvane::Units::Items::ItemCollectionAsset>());
        Corvane::Booster::StaticShopBooster six;
        six.Infos.Id = 45002;
        six.Infos.PriceHard = 4;
        for (int id = 601; id <= 606; ++id) {
            // A copy by value of weapon 501, so growing the list on the next lines cannot disturb
            // it. The copies keep its class and specialisation and so use the same dummy.
            Corvane::Units::Items::EquipmentConfig weapon = items->EquipmentList.front();
            weapon.Id = id;
            items->EquipmentList.push_back(weapon);
            six.Fragments.push_back(id);
        }
        catalogue->StaticShopBoosters = {six};
    }
    GameObject* dummy = nullptr;
};

TEST_F(ShopBoosterPreviewTest, ThePreviewIsRebuiltOnlyForAnotherKindOrAnotherStaticBooster) {
    Open();
    ASSERT_EQ(ListedIds(), (std::vector<int>{45000, 45001, 1001, 1002, 1003, 1002}));
    // Records which booster the last completed build belonged to, and the tests use a change of it
    // as the sign of a rebuild.
    EXPECT_EQ(panel->PreviousBoosterId(), 45000);
    ASSERT_EQ(panel->ModelInstances().size(), 1u);
    const auto* first = panel->ModelInstances().front().Transform.Get();
    EXPECT_EQ(first->Parent(), panel->ModelPlaceholders[2].Get()) << "a lone model stands at position 2";
    EXPECT_FALSE(panel->Rotating());
    EXPECT_FALSE(panel->ModelOverlaySprite->GetGameObject()->ActiveSelf()) << "the overlay fades out after the build";

    // The order counts, as each row starts from the selection before it: another static booster
    // rebuilds, the first dynamic one rebuilds, two more dynamic ones do not, and going back to a
    // static one does.
    const struct {
        std::size_t entry;
        bool rebuilt;
    } rows[] = {{1, true}, {2, true}, {3, false}, {4, false}, {0, true}};
    for (const auto& row : rows) {
        // Null when the build before it left no model on show, as a dynamic booster does with this
        // catalogue.
        const auto* before = panel->ModelInstances().empty() ? nullptr : panel->ModelInstances().front().Transform.Get();
        const auto previous = panel->PreviousBoosterId();
        panel->SelectBooster(Entry(row.entry));
        Step(10, 0.1f);
        EXPECT_EQ(panel->PreviousBoosterId() != previous, row.rebuilt) << "entry " << row.entry;
        if (!row.rebuilt && before != nullptr) {
            EXPECT_EQ(panel->ModelInstances().front().Transform.Get(), before) << "the models stay for entry " << row.entry;
        }
    }
}

TEST_F(ShopBoosterPreviewTest, ARebuildStoppedByASelectionNeedingNoneIsFinishedAndItsLateModelGoes) {
    Open();
    panel->SelectBooster(Entry(2));  // a dynamic booster: rebuilt (nothing to show in this catalogue)
    Step(10, 0.1f);
    // Set only now, so that the first two builds got their templates at once and just the next one
    // hangs.
    content.HoldTemplates = true;
    panel->SelectBooster(Entry(0));  // a static booster again: its dummy is held back
    Step(5, 0.1f);
    EXPECT_TRUE(panel->Rebuilding());
    EXPECT_TRUE(panel->LoadingHandler->GetGameObject()->ActiveSelf());
    panel->SelectBooster(Entry(3));  // a dynamic booster like the last completed build: no rebuild of its own
    Step(5, 0.1f);
    EXPECT_FALSE(panel->Rebuilding()) << "the stopped rebuild is finished";
    // The stopped build no longer reaches its own end, so the new selection has to take down the
    // loading sign and the overlay; otherwise they would cover the preview for good.
    EXPECT_FALSE(panel->LoadingHandler->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->ModelOverlaySprite->GetGameObject()->ActiveSelf());
    ASSERT_EQ(content.Held.size(), 1u);
    // Runs the callback of a build that has already been stopped; the frame after it lets the
    // unwanted model be destroyed.
    content.Held.front().second(dummy);  // the stopped rebuild's dummy arrives late
    Step();
    EXPECT_TRUE(panel->ModelInstances().empty()) << "nobody's model is not kept";
    EXPECT_EQ(panel->ModelParent->ChildCount(), 0) << "and not left in the preview";
}

TEST_F(ShopBoosterPreviewTest, APartThatNeverArrivesIsGivenUpAfterTheWaitLimit) {
    content.HoldTemplates = true;
    // One second in, the build still waits; after fifteen more steps it stands at 2.5 s, past the
    // limit.
    panel->PartWaitLimit = 2.0f;
    // Open is not used here, because its three seconds would already exceed the limit.
    panel->OpenPanel();
    Step(10, 0.1f);
    EXPECT_TRUE(panel->Rebuilding());
    Step(15, 0.1f);
    EXPECT_FALSE(panel->Rebuilding()) << "the build goes on without the part";
    // Giving up on the part still completes the build, so the booster counts as shown.
    EXPECT_EQ(panel->PreviousBoosterId(), 45000);
    Step(3, 0.1f);  // the overlay's fade-out
    EXPECT_FALSE(panel->LoadingHandler->GetGameObject()->ActiveSelf());
}

TEST_F(ShopBoosterPreviewTest, SixModelsOnFivePlacesCycleThroughTheRowEveryFourSeconds) {
    SixWeaponsOnOneStaticBooster();
    Open();
    // A reference to the panel's own list, so the checks after the rotation see the current
    // parents.
    const auto& models = panel->ModelInstances();
    ASSERT_EQ(models.size(), 6u) << "each weapon alone is a dummy";
    // Finds a model's position by comparing its parent with the five places; -1 means that it
    // stands on none of them.
    const auto placeOf = [&](std::size_t model) -> int {
        const auto* parent = models[model].Transform->Parent();
        for (std::size_t i = 0; i < panel->ModelPlaceholders.size(); ++i) {
            if (panel->ModelPlaceholders[i].Get() == parent) return static_cast<int>(i);
        }
        return -1;
    };
    const auto shown = [&](std::size_t model) { return models[model].Transform->GetGameObject()->ActiveSelf(); };
    // The first placement: models 0 to 3 at positions 1 to 4, model 4 off the row, model 5 at 0.
    const int first[] = {1, 2, 3, 4, -1, 0};
    for (std::size_t m = 0; m < 6; ++m) {
        EXPECT_EQ(shown(m), first[m] >= 0) << "model " << m;
        // A hidden model's parent is left unchecked, since its place has no meaning while it is
        // off the row.
        if (first[m] >= 0) {
            EXPECT_EQ(placeOf(m), first[m]) << "model " << m;
        }
    }
    EXPECT_TRUE(panel->Rotating());
    // With the three seconds of Open this makes 7.5 s: past the first rotation at about four
    // seconds and its moves, and short of a second one at about eight.
    Step(45, 0.1f);  // one rotation and its one-second moves
    // Every model is one further on, at (m + 2) mod 6: model 3 leaves the row and model 4 comes in
    // at position 0.
    const int second[] = {2, 3, 4, -1, 0, 1};
    for (std::size_t m = 0; m < 6; ++m) {
        EXPECT_EQ(shown(m), second[m] >= 0) << "model " << m << " after a rotation";
        if (second[m] >= 0) {
            EXPECT_EQ(placeOf(m), second[m]) << "model " << m << " after a rotation";
        }
    }
    panel->ClosePanel();
    Step(5, 0.1f);
    EXPECT_FALSE(panel->Rotating()) << "the closing stops the rotation";
    EXPECT_EQ(panel->PreviousBoosterId(), 0) << "so the next opening rebuilds";
}

// Each model moved along by a rotation plays the rotation sound once; the one leaving the row does not.
TEST_F(ShopBoosterPreviewTest, EachModelMovedAlongByARotationPlaysTheRotationSoundOnce) {
    SixWeaponsOnOneStaticBooster();
    // Emptied before the opening, so sounds of the first placement would be counted too.
    Platform::Audio::AudioManager::ClearJournal();
    Open();
    ASSERT_EQ(panel->ModelInstances().size(), 6u);
    // Counts over the whole journal since it was cleared, so the second reading includes the
    // first, which is 0.
    const auto rotationSounds = [] {
        int count = 0;
        for (const auto& call : Platform::Audio::AudioManager::Journal()) {
            if (call.Name == "ShopRotation") ++count;
        }
        return count;
    };
    EXPECT_EQ(rotationSounds(), 0) << "the first placement is instant and silent";
    Step(45, 0.1f);  // one rotation
    // Models 0, 1, 2 and 5 move one place on and model 4 enters at position 0; model 3 is the one
    // that leaves in silence.
    EXPECT_EQ(rotationSounds(), 5) << "five models move, the sixth shrinks off the row";
}

// A weapon dummy is drawn like the preview's boss models: on the interface's layer, at render queue
// 3020, its colour properties taking the weapon's regular mask; a material without them keeps its colours.
TEST_F(ShopBoosterPreviewTest, AWeaponDummyDrawsOnTheInterfaceLayerAtThePreviewsQueueTintedByItsRegularMask) {
    // Added to the dummy before the opening, so that the model made from it carries the mesh too.
    auto* renderer = BoostersChild(dummy, "Mesh")->AddComponent<Platform::Renderer>();
    renderer->SetSharedMaterials({std::make_shared<Platform::Material>(
                                      "Masked", std::vector<std::string>{"_RedColor", "_BlueColor", "_GreenColor", "_AlphaColor"}),
                                  std::make_shared<Platform::Material>("Plain")});
    Corvane::Units::Items::EquipmentColorMask mask;
    mask.RedMaskColor = Platform::Color(1, 0, 0, 1);
    mask.BlueMaskColor = Platform::Color(0, 0, 1, 1);
    mask.GreenMaskColor = Platform::Color(0, 1, 0, 1);
    mask.AlphaMaskColor = Platform::Color(0.5f, 0.5f, 0.5f, 1);
    mask.ScrollingColor = Platform::Color(1, 1, 0, 1);
    auto items = std::const_pointer_cast<Corvane::Units::Items::ItemCollectionAsset>(
        Corvane::Util::Alias::Get<Corvane::Units::Items::ItemCollectionAsset>());
    // The first item is weapon 501, the one given by the static booster that is selected on
    // opening.
    items->EquipmentList.front().Colors.AddColorMask(Corvane::Units::Items::EquipmentElement::Regular, mask, {});
    Open();
    ASSERT_EQ(panel->ModelInstances().size(), 1u);
    GameObject* shown = panel->ModelInstances().front().Transform->GetGameObject();
    const int ui = Platform::LayerMask::NameToLayer("UI");
    EXPECT_EQ(shown->Layer(), ui);
    // Asks for inactive objects as well, so the renderer is found whatever its active state.
    auto* made = shown->GetComponentsInChildren<Platform::Renderer>(true).at(0);
    EXPECT_EQ(made->GetGameObject()->Layer(), ui) << "its descendants too";
    // The shown model's own materials, separate from the template's shared ones, which the last
    // check finds unchanged.
    const auto& materials = made->Materials();
    ASSERT_EQ(materials.size(), 2u);
    for (const auto& material : materials) EXPECT_EQ(material->RenderQueue(), 3020) << material->Name();
    EXPECT_EQ(materials[0]->GetColor("_RedColor"), mask.RedMaskColor);
    EXPECT_EQ(materials[0]->GetColor("_BlueColor"), mask.BlueMaskColor);
    EXPECT_EQ(materials[0]->GetColor("_GreenColor"), mask.GreenMaskColor);
    EXPECT_EQ(materials[0]->GetColor("_AlphaColor"), mask.AlphaMaskColor);
    // Counts writes instead of comparing colours, so a write of an equal value would show as well.
    EXPECT_EQ(materials[1]->PropertyWrites(), 0) << "a material without the colours keeps its own";
    EXPECT_EQ(renderer->SharedMaterials()[0]->GetColor("_RedColor"), Platform::Color()) << "the template's material is left alone";
}

// The background's particle systems, an inactive one too, take the selected booster's rarity colour
// over 0.2 s, each keeping its own start alpha; a system gone meanwhile is not reached.
TEST_F(ShopBoosterPreviewTest, TheBackgroundsSystemsTakeTheRarityColourKeepingTheirAlpha) {
    GameObject* background = BoostersChild(panel->GetGameObject(), "Background");
    auto* shown = BoostersChild(background, "Sparks")->AddComponent<Platform::ParticleSystem>();
    // The alphas 0.5 and 0.25 differ from each other and from the 1 of the colour table, so an
    // alpha taken from the table or from the other system would be noticed.
    shown->StartColor = Platform::Color(1, 1, 1, 0.5f);
    GameObject* hiddenObject = BoostersChild(background, "Glow");
    auto* hidden = hiddenObject->AddComponent<Platform::ParticleSystem>();
    hidden->StartColor = Platform::Color(1, 1, 1, 0.25f);
    hiddenObject->SetActive(false);
    GameObject* goneObject = BoostersChild(background, "Smoke");
    // Exists to be destroyed in the middle of a colour change.
    goneObject->AddComponent<Platform::ParticleSystem>();
    panel->BackgroundGFX = background;
    // Indexed by the rarity's colour index: 0 for the common booster shown first, 2 for the epic
    // one selected later.
    panel->BackgroundGFXColors = {Platform::Color(0.1f, 0.1f, 0.1f, 1), Platform::Color(0.2f, 0.2f, 0.9f, 1),
                                  Platform::Color(0.6f, 0.1f, 0.7f, 1), Platform::Color(1, 0.6f, 0, 1)};
    Open();  // a common static booster: entry 0
    EXPECT_EQ(shown->StartColor, Platform::Color(0.1f, 0.1f, 0.1f, 0.5f));
    EXPECT_EQ(hidden->StartColor, Platform::Color(0.1f, 0.1f, 0.1f, 0.25f));
    panel->SelectBooster(Entry(2));  // booster 1001, epic: entry 2
    // The change has just been started with this system in place, and it is gone before the next
    // frame is stepped.
    Platform::Object::Destroy(goneObject);
    Step(1, 0.1f);
    EXPECT_NE(shown->StartColor, Platform::Color(0.6f, 0.1f, 0.7f, 0.5f)) << "on its way after 0.1 s";
    // Brings the time to 0.3 s, past the 0.2 s the change takes.
    Step(2, 0.1f);
    EXPECT_EQ(shown->StartColor, Platform::Color(0.6f, 0.1f, 0.7f, 0.5f));
    EXPECT_EQ(hidden->StartColor, Platform::Color(0.6f, 0.1f, 0.7f, 0.25f));
}

// The weapon's parts come through the game's model source, each onto its mount of the dummy (child n
// of its first child), and the rebuild waits for them; the dummy is dressed with its parts in. A
// part arriving after its dummy went is not kept.
class HeldModels : public Corvane::Units::Items::IModelAssetSource {
public:
    // Requests in the order they were made; the handle returned is the position counted from 1.
    std::vector<std::pair<std::string, std::function<void(GameObject*)>>> Loads;
    int RequestBundles(const std::vector<std::string>&, std::function<void()> done) override {
        done();
        return 1;
    }
    int LoadModel(const std::string&, const std::string& asset, std::function<void(GameObject*)> done) override {
        Loads.emplace_back(asset, std::move(done));
        return static_cast<int>(Loads.size());
    }
    // Reports that no controller was loaded, so a dummy has to be completed without one.
    int LoadController(const std::string&, const std::string&, std::function<void(bool)> done) override {
        done(false);
        return 1;
    }
    // Keeps the load, so a test can still deliver a part after the panel has lost interest in it.
    void Cancel(int) override {}
};

TEST_F(ShopBoosterPreviewTest, AWarriorsSecondSpecialisationWeaponMountsItsMainAndLeftPartsBeforeTheBuildEnds) {
    // Declared before the slot, so the slot lets go of it first when the test ends.
    HeldModels models;
    // The cast gives both arguments the interface's pointer type, from which the slot's own type
    // is deduced.
    Corvane::Util::ScopedSlot modelsSlot(Corvane::Units::Items::IModelAssetSource::Current, static_cast<Corvane::Units::Items::IModelAssetSource*>(&models));
    // The first child of the dummy holds the mounts by index: 0 takes the main part, 1 the left
    // one.
    GameObject* mounts = BoostersChild(dummy, "Mounts");
    BoostersChild(mounts, "Mount0");
    BoostersChild(mounts, "Mount1");
    auto items = std::const_pointer_cast<Corvane::Units::Items::ItemCollectionAsset>(
        Corvane::Util::Alias::Get<Corvane::Units::Items::ItemCollectionAsset>());
    auto& weapon = items->EquipmentList.front();  // 501, a warrior's weapon of the second specialisation
    Corvane::Units::Items::EquipmentPrefabHolder holder;
    holder.AssetBundleNames = {"items/warrior/swords"};
    holder.PathMain = "Sword-Main";
    holder.PathLeft = "Sword-Left";
    // Stored under the weapon's own type, so a lookup by that type finds these paths.
    weapon.Prefabs.Add(weapon.Type, holder);
    Corvane::Units::Items::EquipmentColorMask mask;
    mask.RedMaskColor = Platform::Color(1, 0, 0, 1);
    weapon.Colors.AddColorMask(Corvane::Units::Items::EquipmentElement::Regular, mask, {});

    panel->OpenPanel();
    Step(10, 0.1f);
    ASSERT_EQ(models.Loads.size(), 2u);
    EXPECT_EQ(models.Loads[0].first, "Sword-Main");
    EXPECT_EQ(models.Loads[1].first, "Sword-Left");
    EXPECT_TRUE(panel->Rebuilding()) << "the build waits for the parts";
    const auto part = [](const char* name) {
        GameObject* made = GameObject::Create(name);
        // Away from the origin, so the zero position checked later shows that mounting resets it.
        made->GetTransform().SetLocalPosition(Platform::Vector3(3, 3, 3));
        made->AddComponent<Platform::Renderer>()->SetSharedMaterial(std::make_shared<Platform::Material>(name, std::vector<std::string>{"_RedColor"}));
        return made;
    };
    GameObject* main = part("Main");
    GameObject* left = part("Left");
    // Delivered in reverse order, so a part's mount has to follow from its request and not from
    // its arrival.
    models.Loads[1].second(left);
    Step(3, 0.1f);
    EXPECT_TRUE(panel->Rebuilding()) << "one part is still out";
    models.Loads[0].second(main);
    Step(10, 0.1f);
    EXPECT_FALSE(panel->Rebuilding());
    ASSERT_EQ(panel->ModelInstances().size(), 1u);
    Platform::Transform* shownMounts = panel->ModelInstances().front().Transform->GetChild(0);
    ASSERT_NE(shownMounts, nullptr);
    EXPECT_EQ(main->GetTransform().Parent(), shownMounts->GetChild(0));
    EXPECT_EQ(left->GetTransform().Parent(), shownMounts->GetChild(1));
    EXPECT_EQ(main->GetTransform().LocalPosition(), Platform::Vector3::zero);
    // The part arrived long after the dummy was made, so finding the mask on it shows that
    // colouring waits for the parts.
    EXPECT_EQ(main->GetComponent<Platform::Renderer>()->Materials()[0]->GetColor("_RedColor"), mask.RedMaskColor) << "dressed with its parts in";
    EXPECT_EQ(main->GetComponent<Platform::Renderer>()->Materials()[0]->RenderQueue(), 3020);

    // The next opening rebuilds; a selection of another kind drops that dummy before its parts arrive.
    panel->ClosePanel();
    Step(5, 0.1f);
    panel->OpenPanel();
    Step(5, 0.1f);
    ASSERT_EQ(models.Loads.size(), 4u);
    panel->SelectBooster(Entry(2));
    Step(5, 0.1f);
    // Requests 2 and 3 belong to the second opening, whose dummy the selection has just dropped.
    models.Loads[2].second(GameObject::Create("Late"));
    models.Loads[3].second(GameObject::Create("Late"));
    Step();
    EXPECT_EQ(Platform::GameObject::Find("Late"), nullptr) << "a part with no dummy is not kept";
}

TEST(ShopBoosterPreviewRulesTest, ColoursBodyTypesAndDummyNames) {
    using Corvane::Units::Items::ItemRarity;
    // Rare, epic and legendary have colours of their own; the other rarities, those above
    // legendary included, share index 0.
    const struct {
        ItemRarity rarity;
        int index;
    } colours[] = {{ItemRarity::Common, 0}, {ItemRarity::Uncommon, 0}, {ItemRarity::Rare, 1},     {ItemRarity::Epic, 2},
                   {ItemRarity::Legendary, 3}, {ItemRarity::Mythical, 0}, {ItemRarity::Heirloom, 0}, {ItemRarity::Arcane, 0}};
    for (const auto& row : colours) EXPECT_EQ(ShopBoostersPanel::ColorIndexOf(row.rarity), row.index) << static_cast<int>(row.rarity);

    using Corvane::Units::UnitClassNew;
    using Corvane::Units::UnitSpec;
    const struct {
        UnitClassNew cls;
        UnitSpec body;
    } bodies[] = {{UnitClassNew::Warrior, UnitSpec::Spec2}, {UnitClassNew::Archer, UnitSpec::Spec2}, {UnitClassNew::Mage, UnitSpec::Spec3}};
    for (const auto& row : bodies) {
        Corvane::Units::UnitType type;
        type.Class = row.cls;
        // The rows start from Spec1, which none of them expects back, so the result must come from
        // the class.
        type.Spec = UnitSpec::Spec1;
        EXPECT_EQ(ShopBoostersPanel::GetModelOverrideTypeByClass(type).Spec, row.body);
    }
    Corvane::Units::UnitType other;
    // A class without a body type of its own keeps the specialisation it came with.
    other.Class = UnitClassNew::AnyClass;
    other.Spec = UnitSpec::Spec1;
    EXPECT_EQ(ShopBoostersPanel::GetModelOverrideTypeByClass(other).Spec, UnitSpec::Spec1);
    Corvane::Units::UnitType weapon;
    weapon.Class = UnitClassNew::Warrior;
    weapon.Spec = UnitSpec::Spec2;
    // The weapon's class and specialisation go into the name as they are; the body type override
    // is not applied to it.
    EXPECT_EQ(ShopBoostersPanel::DummyName(weapon), "Warrior-Spec2-Dummy");

    Corvane::Booster::ShopBooster epic;
    epic.Rarity = ItemRarity::Epic;
    EXPECT_EQ(ShopItemBooster::PictureName(epic), "Booster-Background-Epic") << "no icon of its own";
    // A path of its own takes precedence over the picture derived from the rarity.
    epic.Infos.ShopIconPath = "Booster-Special";
    EXPECT_EQ(ShopItemBooster::PictureName(epic), "Booster-Special");
}

}  // namespace
