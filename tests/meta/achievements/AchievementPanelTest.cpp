// The achievements screen: which rows an opening shows, how a row fills, lights its tiers and shows
// its rewards and texts, the collection and what it reveals, the refresh after an unlock, and the
// callbacks that outlive a row or the panel.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "core/registry/ScopedSlot.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "meta/achievements/AchievementItem.h"
#include "meta/achievements/AchievementPanel.h"
#include "meta/achievements/AchievementScreenLayout.h"
#include "game/CompositionRoot.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/quests_stats/CollectAchievementTO.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "player/model/AvatarComponent.h"
#include "support/AchievementFixture.h"

namespace {

using Corvane::Achievements::AchievementItem;
using Corvane::Achievements::AchievementPanel;
using POCO::Misc::AchievementType;

// Stands in for the texture loader: it records each request and never answers by itself, so a test
// decides when a picture arrives, even after its row has gone.
class Pictures : public Corvane::Players::IAvatarTextures {
public:
    // Each request is kept as "bundle/asset" with its callback, in the order asked.
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> Asked;
    void LoadTexture(const std::string& bundle, const std::string& asset, std::function<void(const std::string&)> loaded) override {
        // The callback is moved into the list because it has to outlive this call.
        Asked.emplace_back(bundle + "/" + asset, std::move(loaded));
    }
};

// Builds the real panel over a catalogue of four entries. The rows follow the catalogue, so Row(0)
// is achievement 1 and Row(3) is achievement 4.
class AchievementPanelTest : public TestSupport::AchievementFixture {
protected:
    void SetUp() override {
        AchievementFixture::SetUp();
        // The recording loader takes the slot before the panel is built, so no row can ask another
        // loader for its icon.
        picturesSlot.emplace(Corvane::Players::IAvatarTextures::Current, &pictures);
        // Gold: tier 1 halfway, tier 2 after it. Raids: tier 2 of its chain, complete. Crafting: nothing yet.
        auto& gold = Add(1, AchievementType::SoftCurrency, {1000}, 1);
        gold.SoftCurrencyReward = 100;
        // Already complete at 500 of 400 gold, so only the uncollected tier 1 keeps its row
        // hidden.
        auto& second = Add(2, AchievementType::SoftCurrency, {400}, 2, {1});
        second.SoftCurrencyReward = 50;
        second.HardCurrencyReward = 5;
        // Tier 2 without any earlier ids: its row shows at once and lights two pips, which keeps
        // the tier number apart from the earlier-tier rule.
        auto& raids = Add(3, AchievementType::RaidLevel, {1}, 2);
        raids.HardCurrencyReward = 7;
        raids.VipPointsReward = 2;
        Add(4, AchievementType::CraftItems, {10}, 1);
        Player().SetSoftCurrencyLifetime(500);
        Player().TimesRaidedLifetime = 1;
        texts->Data["Title1"] = "Hoarder";
        texts->Data["Description1"] = "Earn {0} gold";
        texts->Data["Description3"] = "Raid a level";
        root = Platform::GameObject::Create("Achievements");
        Corvane::Game::CompositionRoot::RegisterInterfaceTemplateTypes();
        panel = Corvane::Achievements::AchievementScreenLayout::Build(&root->GetTransform());
        panel->GetGameObject()->SetActive(true);
    }
    void TearDown() override {
        // The slot is given up before the base fixture comes down, the reverse of the order in
        // SetUp.
        picturesSlot.reset();
        AchievementFixture::TearDown();
    }
    // Opens the panel and lets the opening, the rows' fills and the fade-in run out.
    void Open() {
        panel->OpenPanel();
        Seconds(2.5f);
    }
    // Advances in frames of 0.05 s and adds one extra, so a wait slightly overshoots: 0.5 becomes
    // 11 frames, or 0.55 s. Keep that in mind when checking just before a deadline.
    static void Seconds(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 20.0f) + 1, 0.05f); }
    // Places are stable: Row(3) is still achievement 4 after rows 0 and 2 have been destroyed.
    AchievementItem* Row(std::size_t index) const { return panel->Items().at(index).Get(); }
    static bool Shown(const AchievementItem* row) { return row->GetGameObject()->ActiveSelf(); }
    // A pip counts as lit when its colour is plain white. Pips are numbered from 0, so tier 2 is
    // pip 1.
    static bool Lit(const AchievementItem* row, std::size_t pip) {
        return row->AchievementProgression[pip]->GetColor() == Platform::Color::white;
    }
    static bool CollectShown(const AchievementItem* row) { return row->CollectButton->ActiveSelf(); }
    static std::string Percentage(const AchievementItem* row) { return row->Progression->Text(); }
    // Answers one sent request, numbered from 0 in sending order, with a default ReturnPackage,
    // which the row takes as acceptance. The step afterwards lets the answer be handled.
    void Accept(std::size_t request) {
        transport->Answer(request, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step();
    }

    // Declared before the slot that points at it, so it is destroyed after the slot.
    Pictures pictures;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IAvatarTextures*>> picturesSlot;
    Platform::GameObject* root = nullptr;
    // Not owned here: the panel lives under root and goes with it, so this pointer must not be
    // used once root is destroyed.
    AchievementPanel* panel = nullptr;
};

TEST_F(AchievementPanelTest, AnOpeningShowsTheRowsToWorkOnWithTheirFillsTiersAndOrderNames) {
    Open();
    ASSERT_EQ(panel->Items().size(), 4u);
    EXPECT_TRUE(Shown(Row(0)));
    EXPECT_FALSE(Shown(Row(1))) << "tier 2 waits for tier 1";
    EXPECT_TRUE(Shown(Row(2)));
    EXPECT_TRUE(Shown(Row(3)));
    EXPECT_FALSE(panel->LoadingHandler->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->AchievementsPanel->Alpha, 1.0f);
    EXPECT_FALSE(panel->Animating);

    // Halfway: half the bar, its percentage with one decimal, no button, no pip for an unfinished tier 1.
    EXPECT_EQ(Row(0)->ProgressionBar->Width(), 150);
    EXPECT_EQ(Percentage(Row(0)), "50.0%");
    EXPECT_FALSE(CollectShown(Row(0)));
    EXPECT_FALSE(Lit(Row(0), 0));
    // The name starts with what is left to do, 1 - progress, to three decimals: 0.5 gives "0.500"
    // and a complete row "0.000". Ordering by name therefore puts complete rows first.
    EXPECT_EQ(Row(0)->GetGameObject()->Name(), "0.500: Title1");

    // Complete at tier 2: the button instead of the percentage, tiers 1 and 2 lit, tier 3 not.
    EXPECT_TRUE(CollectShown(Row(2)));
    EXPECT_FLOAT_EQ(Row(2)->Progression->Alpha(), 0.0f);
    EXPECT_TRUE(Lit(Row(2), 0));
    EXPECT_TRUE(Lit(Row(2), 1));
    EXPECT_FALSE(Lit(Row(2), 2));
    EXPECT_EQ(Row(2)->GetGameObject()->Name(), "0.000: Title3");

    // Nothing done: an empty bar and zero with one decimal.
    EXPECT_EQ(Row(3)->ProgressionBar->Width(), 0);
    EXPECT_EQ(Percentage(Row(3)), "0.0%");
    // Four and not three: the hidden tier 2 row sets up its badge as well.
    EXPECT_EQ(badges.Shown.size(), 4u) << "every row points its badge at its id";
}

TEST_F(AchievementPanelTest, ARowShowsItsTextsRewardsAndIconAsAuthored) {
    Open();
    EXPECT_EQ(Row(0)->Title->GetLabelValue(), "Hoarder");
    // The {0} in the text is filled with the entry's required value, 1000.
    EXPECT_EQ(Row(0)->Description->GetLabelValue(), "Earn 1000 gold");
    EXPECT_EQ(Row(2)->Description->GetLabelValue(), "Raid a level") << "no place to fill: shown unchanged";
    EXPECT_EQ(Row(2)->Title->GetLabelValue(), Corvane::Localization::LocalizationUtil::GetLocalizedText("Title3"))
        << "a key the table lacks shows the default text";

    EXPECT_TRUE(Row(0)->GoldReward->ActiveSelf());
    EXPECT_EQ(Row(0)->GoldRewardTxt->Text(), "+100");
    EXPECT_FALSE(Row(0)->RubyReward->ActiveSelf());
    EXPECT_FALSE(Row(2)->GoldReward->ActiveSelf()) << "no gold: the gold widget hides";
    EXPECT_EQ(Row(2)->RubyRewardTxt->Text(), "+7");
    EXPECT_EQ(Row(2)->VipPointsRewardTxt->Text(), "+2");

    ASSERT_FALSE(pictures.Asked.empty());
    EXPECT_EQ(pictures.Asked[0].first, "sprites/achievements/Icon1");
    // Plays the end of the load by hand; until this call the icon request is merely pending.
    pictures.Asked[0].second("Icon1");
    EXPECT_EQ(Row(0)->Icon->TextureName, "Icon1");
    panel->ClosePanel();
    Seconds(0.5f);
    EXPECT_TRUE(Row(0)->Icon->TextureName.empty()) << "the icon goes with the close";
}

TEST_F(AchievementPanelTest, TapsDuringTheFadeOrASecondTapSendNothing) {
    panel->OpenPanel();
    // Still inside the fade-in, which the next line makes sure of; otherwise the blocked tap would
    // prove nothing.
    Seconds(0.5f);
    ASSERT_TRUE(panel->Animating);
    Row(2)->Collect();
    EXPECT_EQ(transport->SentCount(), 0u);
    Seconds(1.5f);
    Row(2)->Collect();
    // The first request has no answer yet, so this tap must be dropped, or one reward would be
    // asked for twice.
    Row(2)->Collect();
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/collect_achievement");
    // Decodes the body that was sent, to check that it carries the achievement's id, 3, and not
    // the row's index, 2.
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Achievements::CollectAchievementTO>(transport->SentAt(0).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->AchievementId, 3);
    EXPECT_EQ(*sent->PlayerId, "p-1");
}

TEST_F(AchievementPanelTest, AnAcceptedCollectionPaysHidesTheRowAndRevealsTheNextTier) {
    // Completes tier 1 before the opening. Tier 2 is complete as well at 1000 of 400, so it can
    // show full as soon as tier 1 is collected.
    Player().SetSoftCurrencyLifetime(1000);
    Open();
    // Taken after the opening, so the comparisons below see only what the collection pays.
    const Purse before = Now();
    ASSERT_TRUE(CollectShown(Row(0)));
    Row(0)->Collect();
    EXPECT_EQ(Now(), before) << "nothing is paid before the server accepts";
    Accept(0);
    EXPECT_EQ(Player().CollectedAchievements, std::vector<int>{1});
    EXPECT_EQ(Now(), (Purse{before.soft + 100, before.hard, before.vip}));
    EXPECT_TRUE(Row(0)->CollectGfx->ActiveSelf());
    // No rubies: the row goes after a second.
    Seconds(0.9f);
    EXPECT_TRUE(Shown(Row(0)));
    Seconds(0.3f);
    EXPECT_FALSE(Shown(Row(0)));
    // Tier 2 (400 gold) is complete already: it shows, fills and raises its badge.
    EXPECT_TRUE(Shown(Row(1)));
    EXPECT_TRUE(badges.HasAchievementBadge(2));
    // The revealed row fills from the start like any other, and its button appears only once that
    // fill has ended.
    Seconds(1.5f);
    EXPECT_TRUE(CollectShown(Row(1)));
    EXPECT_TRUE(Lit(Row(1), 1));
}

TEST_F(AchievementPanelTest, ARubyRewardHoldsTheRowForItsFlightRatherThanASecond) {
    Open();
    Row(2)->Collect();
    Accept(0);
    // Achievement 3 pays 7 rubies, so the row has to stay while they fly.
    Seconds(0.5f);
    EXPECT_TRUE(Shown(Row(2)));
    EXPECT_TRUE(Corvane::Gameplay::Gfx::CurrencyGFXUtil::isPlaying);
    // The flight (a tenth of a second later, then its impact) ends before the second a gold-only row waits.
    Seconds(0.45f);
    EXPECT_FALSE(Shown(Row(2)));
}

TEST_F(AchievementPanelTest, ARowHiddenAtOneOpeningShowsAtTheNextOnceItQualifies) {
    Open();
    ASSERT_FALSE(Shown(Row(1)));
    panel->ClosePanel();
    Seconds(0.5f);
    // Changes the player while the panel is closed. The next opening has to judge each row afresh:
    // row 0 drops out as collected and row 1 comes in.
    Player().CollectedAchievements = {1};
    Open();
    EXPECT_FALSE(Shown(Row(0)));
    EXPECT_TRUE(Shown(Row(1))) << "its earlier tier was collected meanwhile";
}

TEST_F(AchievementPanelTest, AnUnlockWhileOpenRefreshesEveryRowAfterASecond) {
    Open();
    // Reaching 1000 gold unlocks achievement 1, and that event starts the refresh of the open
    // panel. Animating is set at once, not after the wait, which is what blocks the tap below.
    Player().SetSoftCurrencyLifetime(1000);
    EXPECT_TRUE(panel->Animating);
    Row(0)->Collect();
    EXPECT_EQ(transport->SentCount(), 0u) << "no collection during the refresh";
    Seconds(0.9f);
    EXPECT_FALSE(CollectShown(Row(0)));
    Seconds(1.0f);
    EXPECT_TRUE(CollectShown(Row(0)));
    EXPECT_EQ(Row(0)->GetGameObject()->Name(), "0.000: Title1");
    EXPECT_FALSE(panel->Animating);
    panel->ClosePanel();
    Seconds(0.5f);
    unlocked.clear();
    Player().TimesRaidedLifetime = 5;
    Player().CollectedAchievements = {};
    manager.UnlockAchievement(4);
    EXPECT_FALSE(panel->Animating) << "a closed panel no longer listens";
}

TEST_F(AchievementPanelTest, AFallingProgressAnimatesDownForAsLongAsTheDrop) {
    Open();
    ASSERT_EQ(Percentage(Row(0)), "50.0%");
    Player().SetSoftCurrencyLifetime(100);
    // Called by hand because a falling value unlocks nothing, so no refresh would start. Progress
    // goes from 500 / 1000 to 100 / 1000, or 0.5 to 0.1.
    Row(0)->UpdateProgression();
    EXPECT_TRUE(Row(0)->Updating());
    Seconds(0.2f);
    EXPECT_TRUE(Row(0)->Updating()) << "a drop of 0.4 takes 0.4 s";
    Seconds(0.3f);
    EXPECT_FALSE(Row(0)->Updating());
    EXPECT_EQ(Percentage(Row(0)), "10.0%");
    // A tenth of the full width of 300.
    EXPECT_EQ(Row(0)->ProgressionBar->Width(), 30);
}

TEST_F(AchievementPanelTest, NoStoredCallbackReachesARowOrAPanelDestroyedMeanwhile) {
    Open();
    // A collection whose row goes before the answer pays nothing.
    Row(2)->Collect();
    ASSERT_FALSE(pictures.Asked.empty());
    // A copy of the callback, kept to be called once its row no longer exists.
    const auto lateIcon = pictures.Asked[0].second;
    Platform::Object::Destroy(Row(2)->GetGameObject());
    Platform::Object::Destroy(Row(0)->GetGameObject());
    // Runs a frame in between, so the answer and the picture both come later than the destruction.
    Step();
    const Purse before = Now();
    // The server accepts, but the row that would have paid is gone, so the collected list and the
    // purse must stay as they were.
    Accept(0);
    lateIcon("Icon1");
    EXPECT_TRUE(Player().CollectedAchievements.empty());
    EXPECT_EQ(Now(), before);

    // A panel destroyed in the middle of its sequence after a collection and of a refresh.
    Row(3)->Collect();
    Player().CraftedItemsLifetime = 10;
    // Unlocks achievement 1 and so starts a refresh that is still waiting when the panel goes.
    Player().SetSoftCurrencyLifetime(5000);
    Platform::Object::Destroy(root);
    // Runs well past the refresh's one-second wait, so a continuation still holding the panel
    // would have fired by now.
    Seconds(3.0f);
    // Asks through Instance because `panel` points at a destroyed object here.
    EXPECT_EQ(AchievementPanel::Instance(), nullptr);
}

}  // namespace
