// The VIP screen: the player's tier block, the tier entries and the button on the next tier, the
// privileges of a selected tier, the countdown, and the faults around missing tiers and listeners.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "meta/shop/ShopPanel.h"
#include "meta/vip/VIPItem.h"
#include "meta/vip/VIPPanel.h"
#include "net/records/vip_offers/VipConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RewardItemGui.h"
#include "core/util/TimeUtil.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"

namespace {

using Corvane::VIP::VIPItem;
using Corvane::VIP::VIPPanel;
using Platform::GameObject;

// Creates a named object under the parent. The tie matters for lifetime too: the last test has to
// cut it to keep an entry beyond its screen.
GameObject* VipChild(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// Puts a Label and a LocalizeLabel on one object and returns the localizing one, which is the type
// the panel and the entry hold.
Corvane::Localization::LocalizeLabel* TextLabel(GameObject* parent, const char* name) {
    GameObject* go = VipChild(parent, name);
    go->AddComponent<Platform::UI::Label>();
    return go->AddComponent<Corvane::Localization::LocalizeLabel>();
}

// Rewards follow from the level, so expected numbers can be worked out: level 2 gives 2 x 5 = 10
// rubies and 2 x 100 = 200 soft currency. The name serves both as the text key and as part of the
// texture path.
std::shared_ptr<POCO::VIP::VipTierConfig> Tier(int level, int points, int cap, const char* name) {
    auto tier = std::make_shared<POCO::VIP::VipTierConfig>();
    tier->VipLevel = level;
    tier->RequiredEvilPoints = points;
    tier->LuckyCharmCap = cap;
    tier->VipName = name;
    tier->TexturePath = std::string("Vip-") + name;
    tier->RecurrentRewards = std::make_shared<POCO::VIP::VipRecurrentRewardBundle>();
    tier->RecurrentRewards->HardCurrency = level * 5;
    tier->RecurrentRewards->SoftCurrency = level * 100;
    // Left at its defaults; the privileges test fills in the multipliers of one tier.
    tier->PermanentRewards = std::make_shared<POCO::VIP::VipPermanentRewardBundle>();
    return tier;
}

// Tiers at 0, 100 and 500 points (caps 10, 12 and 15), a player with 150 points, and a screen whose
// templates stand inactive outside it.
class VIPPanelTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        // The tests compare whole strings, so the texts are short and hold {0} where the number
        // goes: a gain of 2 turns the cap text into "+2 charms".
        texts->Data = {{"VipBronze", "Bronze"},         {"VipSilver", "Silver"},
                       {"VipGold", "Gold"},             {"VIPFullRefill", "Full"},
                       {"VIPLuckCharmCapDesc", "+{0} charms"}, {"VIPPotionMultiplierDescription", "potions {0} off"},
                       {"VIPRubyMultiplierDescription", "rubies {0} more"}, {"VIPDailyRewardTimer", "{0}"}};
        Corvane::Localization::LocalizationUtil::Main = texts;
        programme = std::make_shared<POCO::VIP::VipConfig>();
        programme->Tiers.emplace();
        programme->Tiers->push_back(Tier(1, 0, 10, "VipBronze"));
        programme->Tiers->push_back(Tier(2, 100, 12, "VipSilver"));
        programme->Tiers->push_back(Tier(3, 500, 15, "VipGold"));
        // The fixture and the player share one programme object. A test that edits or erases a
        // tier through its own pointer changes what the panel reads next.
        Corvane::Players::Player::VipProgramme = programme;
        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        handler->Player->VipData = std::make_shared<POCO::VIP::VipData>();
        // 150 points lie between the second tier (100) and the third (500), so by default level 2
        // is the player's and level 3 is the next.
        handler->Player->VipData->VipPoints = 150;
        clock = GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        // Registered under the interface, so code that asks for a server clock gets the fixed one,
        // and a test moves time by writing its Now.
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);

        GameObject* entry = GameObject::Create("Entry");
        // The template itself stays hidden. The entries made from it have to be switched on by the
        // panel, which the entry test checks.
        entry->SetActive(false);
        auto* item = entry->AddComponent<VIPItem>();
        item->MainSprite = VipChild(entry, "Main")->AddComponent<Platform::UI::Sprite>();
        item->BackgroundSprite = VipChild(entry, "Background")->AddComponent<Platform::UI::Sprite>();
        item->Name.emplace_back(TextLabel(entry, "Name"));
        item->VipPointsRequired = VipChild(entry, "Points")->AddComponent<Platform::UI::Label>();
        item->GetButtonHolder = VipChild(entry, "Get");
        GameObject* line = GameObject::Create("Line");
        line->SetActive(false);
        line->AddComponent<Platform::UI::Label>();

        GameObject* root = GameObject::Create("VIP");
        panel = root->AddComponent<VIPPanel>();
        panel->VipItemTemplate = entry;
        panel->PermanentPrivilegesTemplate = line;
        panel->ProgressionLine = VipChild(root, "Bar")->AddComponent<Platform::UI::Sprite>();
        panel->VIPTierLabels.emplace_back(TextLabel(root, "Tier"));
        panel->VipPointsProgressLabel = VipChild(root, "Progress")->AddComponent<Platform::UI::Label>();
        panel->VipItemsTable = VipChild(root, "Items")->AddComponent<Platform::UI::Table>();
        panel->PermanentRewardsTable = VipChild(root, "Privileges")->AddComponent<Platform::UI::Table>();
        panel->VipDailyRewardTimerLabel = VipChild(root, "Timer")->AddComponent<Platform::UI::Label>();
        // Loops over the addresses of three panel members, so the assignment at the end of the
        // body fills the panel's own fields and not copies of them.
        for (auto* reward : {&panel->HardCurrencyReward, &panel->SoftCurrencyReward, &panel->LuckCharmReward}) {
            GameObject* gui = VipChild(root, "Reward");
            auto* component = gui->AddComponent<Corvane::Players::RewardItemGui>();
            component->QuantityLabel = VipChild(gui, "Quantity")->AddComponent<Platform::UI::Label>();
            *reward = component;
        }
        // Set to something other than rubies, so that the shop test can see the value change.
        Corvane::Shop::ShopPanel::InitialWindowType = Corvane::UI::CVUIPanelType::ShopPotions;
    }
    // The handler, programme and clock are global and are cleared before the engine goes down. The
    // texts are dropped after it, so they are still there for anything that runs during the base
    // teardown.
    void TearDown() override {
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Players::Player::VipProgramme.reset();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        EngineFixture::TearDown();
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Shop::ShopPanel::InitialWindowType = Corvane::UI::CVUIPanelType::ShopRubies;
    }
    std::string Tiers() const { return panel->VIPTierLabels[0]->GetLabelValue(); }
    std::string Progress() const { return panel->VipPointsProgressLabel->Text(); }
    std::vector<std::string> ShownPrivileges() const {
        std::vector<std::string> shown;
        // The label list can hold hidden lines left from an earlier selection, so only active ones
        // count as shown. Their order is kept, and the tests compare it.
        for (const auto& line : panel->PrivilegeLabels()) {
            if (line->GetGameObject()->ActiveSelf()) shown.push_back(line->Text());
        }
        return shown;
    }
    // Takes a position, not a level: position 0 holds level 1. The position must be below the
    // number of items, so Setup or OpenPanel has to run first.
    VIPItem& Entry(std::size_t i) const { return *panel->Items()[i].Get(); }

    std::shared_ptr<POCO::VIP::VipConfig> programme;
    Corvane::Players::PlayerHandler* handler = nullptr;
    TestSupport::FixedServerClock* clock = nullptr;
    VIPPanel* panel = nullptr;
};

TEST_F(VIPPanelTest, TheTierBlockShowsTheWayToTheNextTier) {
    const struct {
        int points;
        const char* tier;
        const char* progress;
        // The bar is measured from 0 and not from the player's own tier: 150 / 500 = 0.3, where
        // counting from tier 2 would give 50 / 400 = 0.125. At the last tier there is no next
        // goal, so the text is the points alone and the bar is full.
        float fill;
    } rows[] = {{150, "Silver", "150/500", 0.3f}, {800, "Gold", "800", 1.0f}, {0, "Bronze", "0/100", 0.0f}};
    for (const auto& row : rows) {
        handler->Player->VipData->VipPoints = row.points;
        // The same panel is set up again for each row, so every call has to replace the texts and
        // the fill of the row before.
        panel->Setup();
        EXPECT_EQ(Tiers(), row.tier) << row.points;
        EXPECT_EQ(Progress(), row.progress) << row.points;
        EXPECT_FLOAT_EQ(panel->ProgressionLine->FillAmount, row.fill) << row.points;
    }
}

TEST_F(VIPPanelTest, APlayerBelowTheFirstTierHasNoTierAndTheFirstIsNext) {
    (*programme->Tiers)[0]->RequiredEvilPoints = 50;
    // 20 is below the first requirement of 50, so the level is 0 and there is no current tier, yet
    // progress still runs toward the first one.
    handler->Player->VipData->VipPoints = 20;
    panel->Setup();
    EXPECT_EQ(Tiers(), "") << "no tier is read as one";
    EXPECT_EQ(Progress(), "20/50");
    EXPECT_TRUE(Entry(0).GetButtonHolder->ActiveSelf()) << "the first tier is the next";
    // A next tier that asks for no points shows as reached, never as a division by 0.
    (*programme->Tiers)[0]->RequiredEvilPoints = 0;
    (*programme->Tiers)[1]->RequiredEvilPoints = 0;
    (*programme->Tiers)[2]->RequiredEvilPoints = 0;
    // With every requirement at 0, a negative balance is the way to have reached no tier. The
    // first tier is then the next one, and the fill would be -4 / 0 without a special case.
    handler->Player->VipData->VipPoints = -4;
    panel->Setup();
    EXPECT_EQ(panel->ProgressionLine->FillAmount, 1.0f) << "a next tier that asks for no points is reached";
}

TEST_F(VIPPanelTest, EachTierHasAnEntryAndOnlyTheNextShowsTheWayToTheShop) {
    panel->Setup();
    ASSERT_EQ(panel->Items().size(), 3u);
    // With 150 points the next tier is level 3, at position 2. Tiers already reached show no
    // button.
    const bool buttons[] = {false, false, true};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Entry(i).GetGameObject()->ActiveSelf()) << i;
        EXPECT_EQ(Entry(i).VIPLevel, static_cast<int>(i) + 1);
        EXPECT_EQ(Entry(i).GetButtonHolder->ActiveSelf(), buttons[i]) << i;
        EXPECT_EQ(Entry(i).BackgroundSprite->GetGameObject()->ActiveSelf(), i == 1) << "the player's tier is selected";
    }
    // The sprite name is the tier's texture path, built by Tier as "Vip-" plus the name key, and
    // is not localized.
    EXPECT_EQ(Entry(2).MainSprite->SpriteName, "Vip-VipGold");
    EXPECT_EQ(Entry(2).VipPointsRequired->Text(), "500");
    // A second Setup must refill the three entries it has; adding new ones would give six.
    panel->Setup();
    EXPECT_EQ(panel->Items().size(), 3u) << "the pool is reused";

    // No game state exists in this fixture. The window type must be set regardless, and since
    // SetUp chose potions, finding rubies proves that the click set it.
    Entry(2).OnGetClicked();
    EXPECT_EQ(Corvane::Shop::ShopPanel::InitialWindowType, Corvane::UI::CVUIPanelType::ShopRubies)
        << "the shop opens on rubies, even with no state to open it from";
}

TEST_F(VIPPanelTest, PrivilegesOfASelectedTier) {
    (*programme->Tiers)[1]->PermanentRewards->PotionPriceMultiplier = -12.7f;
    (*programme->Tiers)[1]->PermanentRewards->HardCurrencyPackAmmountMultiplier = 10.0f;
    panel->Setup();
    // The charm line shows the gain over the tier below, 12 - 10 = 2, not the cap. The multipliers
    // appear as whole percentages without a sign: -12.7 is cut to 12, not rounded to 13.
    EXPECT_EQ(ShownPrivileges(), (std::vector<std::string>{"+2 charms", "rubies 10% more", "potions 12% off"}));
    EXPECT_EQ(panel->HardCurrencyReward->QuantityLabel->Text(), "10");
    EXPECT_EQ(panel->SoftCurrencyReward->QuantityLabel->Text(), "200");
    // The charm reward shows a text in place of a number, unlike the two currencies.
    EXPECT_EQ(panel->LuckCharmReward->QuantityLabel->Text(), "Full");

    // Level 1 has no tier below it, so nothing is subtracted from its cap of 10. Its multipliers
    // are at their defaults and give no lines, so the two extra lines of level 2 must be hidden
    // again.
    Entry(0).OnClick();
    EXPECT_EQ(ShownPrivileges(), (std::vector<std::string>{"+10 charms"})) << "the first tier gains its whole cap";
    EXPECT_TRUE(Entry(0).BackgroundSprite->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Entry(1).BackgroundSprite->GetGameObject()->ActiveSelf());

    // A tier of level 3 whose level-2 tier is gone gains its whole cap; a tap on an entry whose
    // level no tier has any more selects nothing.
    programme->Tiers->erase(programme->Tiers->begin() + 1);
    // Setup is not repeated after the erase, so the entries still carry levels 1, 2 and 3. Level 3
    // looks for level 2 exactly and does not fall back to level 1, which would have given 15 - 10
    // = 5.
    Entry(2).OnClick();
    EXPECT_EQ(ShownPrivileges(), (std::vector<std::string>{"+15 charms"}));
    // This entry's level 2 is gone from the programme. The tap must leave both the lines and the
    // highlight of the previous selection as they were.
    Entry(1).OnClick();
    EXPECT_EQ(ShownPrivileges(), (std::vector<std::string>{"+15 charms"}));
    EXPECT_TRUE(Entry(2).BackgroundSprite->GetGameObject()->ActiveSelf());
}

TEST_F(VIPPanelTest, OneCountdownRunsFromTheOpeningUntilTheScreenHasClosed) {
    handler->Player->VipData->LastTimeRecurrentRewardsGiven = clock->Now.AddHours(-1);
    // Ten seconds before midnight, which is where the 10 in the expected text comes from.
    clock->Now = Platform::DateTime(2026, 12, 24, 23, 59, 50);
    panel->OpenPanel();
    // Opening an open panel must not leave a second countdown behind that closing would miss.
    panel->OpenPanel();
    Step(2);
    // The expected text goes through the same formatter, so the test fixes the number of seconds
    // and not the layout of the time.
    EXPECT_EQ(panel->VipDailyRewardTimerLabel->Text(), Corvane::Utils::TimeUtil::GetTimeFormatted(10, "{0}", true));
    panel->ClosePanel();
    Step(5);
    // A marker: a countdown still running would overwrite it during the steps that follow. The
    // steps before it give the panel time to finish closing.
    panel->VipDailyRewardTimerLabel->SetText("stopped");
    Step(5, 0.5f);
    EXPECT_EQ(panel->VipDailyRewardTimerLabel->Text(), "stopped");
    EXPECT_FALSE(Entry(0).GetGameObject()->ActiveSelf()) << "the entries are hidden once closed";
}

TEST_F(VIPPanelTest, AGoneScreenHearsNoLanguageChangeNorEntryTap) {
    panel->Setup();
    VIPItem* entry = &Entry(1);
    GameObject* entryObject = entry->GetGameObject();
    // Detached so that the entry outlives the screen. It still carries whatever link to the panel
    // Setup gave it, which is what the tap below tries out.
    entryObject->GetTransform().SetParent(nullptr);
    entryObject->SetActive(true);
    Platform::Object::Destroy(panel->GetGameObject());
    // Lets the destruction take effect before the event and the tap are sent.
    Step();
    // The panel must have left this global event when it went; otherwise the call would reach a
    // destroyed object. Getting past this line and the tap is the main check, and the Instance
    // check closes it.
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
    entry->OnClick();
    EXPECT_EQ(VIPPanel::Instance(), nullptr);
}

}  // namespace
