// The rewards list: the layout its number of cards takes, its cards in order (minions, formations,
// then one of the soul stones) at the layout's scale, and a content with nothing but the collect
// button, or with more cards than the largest layout.

#include <gtest/gtest.h>

#include <memory>

#include "app/localization/LabelGroup.h"
#include "net/records/pvp/ChestContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "pvp/shop/CurrencyRenderer.h"
#include "pvp/ui/FormationRenderer.h"
#include "pvp/ui/MinionDescription.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Multiplayer::GUI::Panels::MultiplayerRewardPopup;
using Platform::GameObject;

// The counts sit on both sides of each limit, so a comparison that is off by one shows up: 12
// cards still take 6 columns, 13 take 8. No cards at all get the first layout, and 56, one over
// the last limit, falls back on the last layout.
TEST(MultiplayerRewardPopupLayoutTest, TheFirstLayoutThatTakesTheCardsIsUsed) {
    // The layouts, in order: 1.2 a card in 6 columns up to 12 cards, 1.0 in 8 up to 24, 0.9 in 10 up
    // to 40, 0.8 in 11 up to 55.
    struct Case {
        int cards;
        float scale;
        int columns;
    };
    for (const Case c : {Case{0, 1.2f, 6}, Case{12, 1.2f, 6}, Case{13, 1.0f, 8}, Case{24, 1.0f, 8}, Case{25, 0.9f, 10},
                         Case{40, 0.9f, 10}, Case{41, 0.8f, 11}, Case{55, 0.8f, 11}, Case{56, 0.8f, 11}}) {
        SCOPED_TRACE(c.cards);
        const auto& layout = MultiplayerRewardPopup::LayoutFor(c.cards);
        EXPECT_EQ(layout.ElementScale, c.scale);
        EXPECT_EQ(layout.Columns, c.columns);
    }
}

class MultiplayerRewardPopupTest : public TestSupport::EngineFixture {
protected:
    // Builds by hand the objects the popup's fields point to. The base fixture is set up first,
    // before any object is created, and TearDown runs in the opposite order.
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = GameObject::Create("Rewards");
        popup = root->AddComponent<MultiplayerRewardPopup>();
        GameObject* grid = Child(*root, "Grid");
        popup->RewardsGrid = grid->AddComponent<Platform::UI::Grid>();
        popup->PopupContainer = root->AddComponent<Platform::UI::Widget>();
        popup->CollectButton = Child(*root, "Collect");
        GameObject* templates = Child(*root, "Templates");
        // The three templates hang under a switched-off parent, apart from the grid, so they are
        // not on show as cards themselves.
        templates->SetActive(false);
        GameObject* minion = Child(*templates, "Minion");
        minion->AddComponent<Corvane::Multiplayer::MinionDescription>()->NameLabel = Child(*minion, "Name")->AddComponent<Platform::UI::Label>();
        popup->MinionTemplate = minion;
        GameObject* formation = Child(*templates, "Formation");
        formation->AddComponent<Corvane::Multiplayer::FormationRenderer>();
        popup->FormationTemplate = formation;
        GameObject* currency = Child(*templates, "Currency");
        auto* renderer = currency->AddComponent<Corvane::Multiplayer::CurrencyRenderer>();
        renderer->Icon = Child(*currency, "Icon")->AddComponent<Platform::UI::Sprite>();
        GameObject* quantity = Child(*currency, "Quantity");
        // The group and its one label share the same object. The renderer is given the group, and
        // the group's text is what the tests read back.
        auto* group = quantity->AddComponent<Corvane::Localization::LabelGroup>();
        group->Labels.emplace_back(quantity->AddComponent<Platform::UI::Label>());
        renderer->Labelgroup = group;
        popup->CurrencyTemplate = currency;
    }
    // Tweens are shared by the whole run and can still be moving this test's objects, since some
    // tests end in the middle of the entrance. They are released before the base fixture takes the
    // engine down.
    void TearDown() override {
        Platform::Tweening::Tweens::Release();
        EngineFixture::TearDown();
    }
    static GameObject* Child(GameObject& parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetParent(&parent.GetTransform());
        return go;
    }
    // Both lists are always present, even with a count of 0: a content without formations has an
    // empty list here, not a missing one. Formation ids run up from 70, so a card can be traced to
    // its formation; ten formations get 70 to 79.
    static std::shared_ptr<POCO::Multiplayer::ChestContent> Content(int minions, int formations, int coins) {
        auto content = std::make_shared<POCO::Multiplayer::ChestContent>();
        content->Minions.emplace();
        for (int i = 0; i < minions; ++i) content->Minions->push_back(std::make_shared<POCO::Multiplayer::Minion>());
        content->Formations.emplace();
        for (int i = 0; i < formations; ++i) {
            auto formation = std::make_shared<POCO::Multiplayer::Formation>();
            formation->Id = 70 + i;
            content->Formations->push_back(formation);
        }
        content->Coins = coins;
        return content;
    }
    MultiplayerRewardPopup* popup = nullptr;
};

TEST_F(MultiplayerRewardPopupTest, MinionsThenFormationsThenTheSoulStonesAreCardsInTheGrid) {
    popup->Setup(Content(2, 1, 30));
    const auto cards = popup->Elements();
    // Asserted, not just expected, because the lines below index up to cards[3]. The four are 2
    // minions, 1 formation and 1 card for the 30 soul stones.
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_NE(cards[0]->GetComponent<Corvane::Multiplayer::MinionDescription>(), nullptr);
    EXPECT_NE(cards[1]->GetComponent<Corvane::Multiplayer::MinionDescription>(), nullptr);
    EXPECT_EQ(cards[2]->GetComponent<Corvane::Multiplayer::FormationRenderer>()->RenderedFormationId(), 70);
    auto* soulStones = cards[3]->GetComponent<Corvane::Multiplayer::CurrencyRenderer>();
    ASSERT_NE(soulStones, nullptr);
    EXPECT_EQ(soulStones->Icon->SpriteName, "Icon-SoulStone");
    EXPECT_EQ(soulStones->Labelgroup->Text, "x30");
    for (GameObject* card : cards) {
        EXPECT_EQ(card->GetTransform().Parent(), popup->RewardsGrid->GetTransform());
        // Four cards are within the first layout's 12, hence 1.2. This is the scale straight after
        // Setup; once the entrance is over the cards rest at 1.0.
        EXPECT_EQ(card->GetTransform().LocalScale().x, 1.2f);
    }
    EXPECT_EQ(popup->PopupContainer->Alpha(), 0.0f) << "hidden until the entrance";

    // One frame is enough for the entrance to begin and the container to become visible.
    Step();
    EXPECT_EQ(popup->PopupContainer->Alpha(), 1.0f);
    EXPECT_TRUE(popup->EntrancePlaying());
    // Finishing early ends the entrance in this very call, but the button's settling still needs
    // the frames stepped below.
    popup->OnFinishAnimation();
    EXPECT_FALSE(popup->EntrancePlaying()) << "finished at once";
    EXPECT_FLOAT_EQ(popup->CollectButton->GetTransform().LocalScale().x, 1.4f) << "the collect button popped in to 1.4, then settles";
    Step(30);
    for (GameObject* card : cards) EXPECT_EQ(card->GetTransform().LocalScale().x, 1.0f) << "every card settles";
    EXPECT_FLOAT_EQ(popup->CollectButton->GetTransform().LocalScale().x, 1.0f) << "back to 1 in 0.2 s";
}

TEST_F(MultiplayerRewardPopupTest, AnEmptyOrMissingContentShowsOnlyTheCollectButton) {
    // A null content gives no cards and must not stop the entrance, because the button that closes
    // the list is part of it.
    popup->Setup(nullptr);
    EXPECT_TRUE(popup->Elements().empty());
    Step();
    EXPECT_TRUE(popup->EntrancePlaying()) << "the collect button still pops in";
}

TEST_F(MultiplayerRewardPopupTest, MoreCardsThanTheLargestLayoutAreAllListedAtItsScale) {
    popup->Setup(Content(50, 10, 5));
    const auto cards = popup->Elements();
    // 50 minions, 10 formations and the soul stones make 61, six more than the largest layout is
    // meant for. None may be dropped.
    ASSERT_EQ(cards.size(), 61u);
    // The last card is the soul stones one, so the scale is shown to reach the very end of the
    // list.
    EXPECT_EQ(cards.back()->GetTransform().LocalScale().x, 0.8f);
}

TEST_F(MultiplayerRewardPopupTest, EachCardPopsInItsTurnAndTheCollectButtonLast) {
    // Card k starts its pop at 0.06 x (k + 1) + 0.1 x k seconds: card 0 at 0.06, card 1 at 0.22; the
    // button 0.2 s after the last card's pop, at 0.52.
    popup->Setup(Content(2, 0, 0));
    const auto cards = popup->Elements();
    // With 0 coins there is no soul stones card, which leaves the two minions alone.
    ASSERT_EQ(cards.size(), 2u);
    Step();  // the entrance waits a frame
    // What should have started to appear at a given time, counted from the frame after Setup. The
    // times lie a few hundredths either side of each start: 0.20 and 0.26 around card 1's 0.22,
    // 0.50 and 0.56 around the button's 0.52.
    struct Moment {
        float at;
        bool first;
        bool second;
        bool button;
    };
    // Carried over from one moment to the next, so the moments must stay in rising order.
    float elapsed = 0.0f;
    for (const Moment m : {Moment{0.04f, false, false, false}, Moment{0.10f, true, false, false}, Moment{0.20f, true, false, false},
                           Moment{0.26f, true, true, false}, Moment{0.50f, true, true, false}, Moment{0.56f, true, true, true}}) {
        SCOPED_TRACE(m.at);
        // The margin absorbs the rounding of repeated 0.01 additions. Without it a sum that lands
        // just under 0.10 would take one step too many.
        while (elapsed + 0.001f < m.at) {
            Step(1, 0.01f);
            elapsed += 0.01f;
        }
        // Only whether the scale has left zero is compared, so the shape of the pop can change
        // without breaking this.
        EXPECT_EQ(cards[0]->GetTransform().LocalScale().x > 0.0f, m.first);
        EXPECT_EQ(cards[1]->GetTransform().LocalScale().x > 0.0f, m.second);
        EXPECT_EQ(popup->CollectButton->GetTransform().LocalScale().x > 0.0f, m.button);
    }
}

}  // namespace
