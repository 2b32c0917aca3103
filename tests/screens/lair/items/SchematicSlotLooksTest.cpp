// A schematic slot's looks: its frame, icon and rank dimmed while incomplete and given back when
// complete, the completion's "Moldura_Rewards" background and its colours, the icon atlas answered
// later, and the outer frame's selection tweens.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "player/helpers/RewardItemGui.h"
#include "screens/lair/items/SchematicSlot.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Lair::Items::SchematicSlot;
using Corvane::Units::Items::EquipmentConfig;
using Platform::Color;

// Atlases held until the test answers them, newest last.
class HeldAtlases final : public Corvane::Players::IRewardAtlases {
public:
    // Index order is request order, so a test can answer the fills in whatever order it wants to
    // try.
    std::vector<Loaded> Waiting;
    void GetItemIconAtlas(Loaded loaded, Corvane::Units::Items::EquipmentTier, Corvane::Units::UnitClassNew,
                          Corvane::Units::Items::EquipmentSource, int) override {
        // Keeping the callback without calling it lets Setup return while the icon's atlas is
        // still unanswered.
        Waiting.push_back(std::move(loaded));
    }
    // The other kinds answer at once with an empty value, so they never add to Waiting and the
    // counts there reflect item icon requests only.
    void GetTrinketItemIconAtlas(Loaded loaded) override { loaded({}); }
    void GetMineralItemIconAtlas(Loaded loaded) override { loaded({}); }
    void ShopBoosterIconAtlas(Loaded loaded) override { loaded({}); }
};

class SchematicSlotLooksTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The expected sprite names follow from these values: Rare ends the frame's name, rank 2
        // gives "Rank-2-Icon", and the icon name is used unchanged. A need of 5 makes 3 held
        // incomplete and 5 held complete.
        item.Id = 501;
        item.Rarity = Corvane::Units::Items::ItemRarity::Rare;
        item.IconSpriteName = "Helmet501";
        item.Rank = 2;
        item.FragmendsNeeded = 5;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Runs after the base teardown and drops the tweens, so one started by a test does not
        // carry over into the next.
        Platform::Tweening::Tweens::Release();
    }
    Platform::UI::Sprite* Part(Platform::GameObject* slot, const char* name, Color color) {
        // Each part gets a game object of its own, so the slot can hide the rank or the completion
        // without hiding the rest.
        auto* part = Platform::GameObject::Create(name)->AddComponent<Platform::UI::Sprite>();
        part->GetGameObject()->GetTransform().SetParent(&slot->GetTransform(), false);
        part->SetColor(color);
        return part;
    }
    // A slot whose frame, icon and rank start in colours of their own, as a template authors them.
    SchematicSlot* MakeSlot() {
        auto* object = Platform::GameObject::Create("Slot");
        // The object is inactive while its fields are filled and is switched on only at the end,
        // so activation finds every part assigned and in its authored colour.
        object->SetActive(false);
        auto* slot = object->AddComponent<SchematicSlot>();
        slot->ItemFrameSprite = Part(object, "Frame", frameColor);
        slot->ItemIconSprite = Part(object, "Icon", iconColor);
        slot->ItemRankSprite = Part(object, "Rank", rankColor);
        slot->ItemOutterFrameSprite = Part(object, "OutterFrame", outerColor);
        slot->ItemCompletionBackground = Part(object, "CompletionBackground", Color::white);
        auto* label = Platform::GameObject::Create("Completion")->AddComponent<Platform::UI::Label>();
        label->GetGameObject()->GetTransform().SetParent(&object->GetTransform(), false);
        slot->ItemCompletionLabel = label;
        slot->ItemOutterFrameSelectedColor = selectedColor;
        object->SetActive(true);
        return slot;
    }
    static void ExpectColor(const Color& actual, const Color& expected, const char* what) {
        // The dimmed colours come from float multiplication, so channels are compared within a
        // small tolerance rather than exactly.
        EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
        EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
    }

    // The frame's alpha of 0.5 and the rank's 0.8 make alpha changes visible: dimming must raise
    // them to 1, and completion must bring back these very values.
    const Color frameColor{0.8f, 0.6f, 0.4f, 0.5f};
    const Color iconColor{1.0f, 0.5f, 0.2f, 1.0f};
    const Color rankColor{0.4f, 0.4f, 1.0f, 0.8f};
    const Color outerColor{0.2f, 0.3f, 0.4f, 1.0f};
    const Color selectedColor{1.0f, 0.84f, 0.0f, 1.0f};
    EquipmentConfig item;
};

TEST_F(SchematicSlotLooksTest, IncompleteDimsToThreeTenthsOpaqueAndCompleteGivesTheColoursBack) {
    SchematicSlot* slot = MakeSlot();
    const struct {
        const char* what;
        int fragments;
        Color completion;
    } cases[] = {{"some held", 3, Color(1.0f, 1.0f, 1.0f, 1.0f)}, {"none held", 0, Color(0.5f, 0.5f, 0.5f, 1.0f)}};
    // Both cases fill the same slot, so the second starts from colours already dimmed. Its frame
    // red must still be 0.8 * 0.3 = 0.24; dimming the current colour again would give 0.072.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot->Setup(&item, c.fragments, false);
        EXPECT_FALSE(slot->IsCompleted);
        EXPECT_EQ(slot->ItemCompletionBackground->SpriteName, "Moldura_Rewards");
        ExpectColor(slot->ItemFrameSprite->GetColor(), Color(0.24f, 0.18f, 0.12f, 1.0f), "frame");
        ExpectColor(slot->ItemIconSprite->GetColor(), Color(0.3f, 0.15f, 0.06f, 1.0f), "icon");
        ExpectColor(slot->ItemRankSprite->GetColor(), Color(0.12f, 0.12f, 0.3f, 1.0f), "rank");
        // Background and label share one colour: white when some fragments are held, mid grey when
        // none are.
        ExpectColor(slot->ItemCompletionBackground->GetColor(), c.completion, "completion background");
        ExpectColor(slot->ItemCompletionLabel->GetColor(), c.completion, "completion label");
        EXPECT_TRUE(slot->ItemCompletionLabel->GetGameObject()->ActiveSelf());
        EXPECT_EQ(slot->ItemCompletionLabel->Text(), std::to_string(c.fragments) + "/5");
        EXPECT_EQ(slot->ItemFrameSprite->SpriteName, "Fragment-Item-Quality-Rare");
        EXPECT_EQ(slot->ItemIconSprite->SpriteName, "Helmet501");
        EXPECT_EQ(slot->ItemRankSprite->SpriteName, "Rank-2-Icon");
    }

    // Enough fragments: the captured colours come back and the completion is hidden.
    slot->Setup(&item, 5, false);
    // Holding exactly the need is enough: 5 of 5 counts as complete.
    EXPECT_TRUE(slot->IsCompleted);
    ExpectColor(slot->ItemFrameSprite->GetColor(), frameColor, "frame");
    ExpectColor(slot->ItemIconSprite->GetColor(), iconColor, "icon");
    ExpectColor(slot->ItemRankSprite->GetColor(), rankColor, "rank");
    // Hiding is done by deactivating the game objects, so the label's and background's colours do
    // not matter here.
    EXPECT_FALSE(slot->ItemCompletionLabel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(slot->ItemCompletionBackground->GetGameObject()->ActiveSelf());

    // Filled again with fewer: dimmed and no longer complete.
    slot->Setup(&item, 1, false);
    EXPECT_FALSE(slot->IsCompleted);
    // The same 0.24 as before the restore shows that going through complete and back does not
    // shift the base colour.
    ExpectColor(slot->ItemFrameSprite->GetColor(), Color(0.24f, 0.18f, 0.12f, 1.0f), "frame dimmed again");
}

TEST_F(SchematicSlotLooksTest, TheCompletionLabelIsWhiteBelowTheNeedAndInTheSuccessColourInRequestMode) {
    SchematicSlot* slot = MakeSlot();
    // The guild's request with the fragments at hand (an entry of the player's list): complete, the
    // count shown in the quest-success colour.
    slot->Setup(&item, 7, true);
    EXPECT_TRUE(slot->IsCompleted);
    EXPECT_EQ(slot->ItemCompletionLabel->Text(), "7/5");
    // Outside request mode a complete slot hides this label; in a request it stays visible, so the
    // surplus in 7 of 5 can be read.
    EXPECT_TRUE(slot->ItemCompletionLabel->GetGameObject()->ActiveSelf());
    ExpectColor(slot->ItemCompletionLabel->GetColor(), Color(0, 1, 0, 1), "success colour");
    slot->Setup(&item, 2, true);
    // The label was green from the fill before, so an incomplete fill has to set white again and
    // not merely leave the colour alone.
    ExpectColor(slot->ItemCompletionLabel->GetColor(), Color::white, "below the need");
}

TEST_F(SchematicSlotLooksTest, AnEmptySlotShowsTheLockOnTheGeneralAtlasWithNothingElse) {
    SchematicSlot* slot = MakeSlot();
    slot->Setup(nullptr, 0, false);
    EXPECT_EQ(slot->ItemIconSprite->SpriteName, "Locked-Icon");
    EXPECT_EQ(slot->ItemIconSprite->AtlasName, "General");
    EXPECT_EQ(slot->ItemFrameSprite->SpriteName, "Fragment-Item-Quality-Common");
    EXPECT_FALSE(slot->ItemRankSprite->GetGameObject()->ActiveSelf());
    // A null item is not treated like an item with none held: that one shows "0/5", while here the
    // whole completion is hidden. The frame is dimmed in both.
    EXPECT_FALSE(slot->ItemCompletionLabel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(slot->ItemCompletionBackground->GetGameObject()->ActiveSelf());
    ExpectColor(slot->ItemFrameSprite->GetColor(), Color(0.24f, 0.18f, 0.12f, 1.0f), "dimmed");
}

TEST_F(SchematicSlotLooksTest, TheIconTakesItsAtlasWhenItArrivesOnlyForTheLatestFillAndNeverOnAGoneSlot) {
    HeldAtlases atlases;
    // Must be in place before the first fill, because Setup is what asks for the atlas. Declared
    // after the holder, it is destroyed first, so the holder outlives its registration.
    Corvane::Util::ScopedSlot<Corvane::Players::IRewardAtlases*> installed(Corvane::Players::IRewardAtlases::Current, &atlases);
    SchematicSlot* slot = MakeSlot();
    slot->Setup(&item, 1, false);
    slot->Setup(&item, 2, false);
    // Every fill asks anew, even for the same item, which leaves an outdated request beside the
    // current one.
    ASSERT_EQ(atlases.Waiting.size(), 2u);
    // The older answer comes first, while the newer is still pending, so the slot has to tell the
    // fills apart and cannot just take whichever arrives.
    atlases.Waiting[0]("Items-Old");
    EXPECT_NE(slot->ItemIconSprite->AtlasName, "Items-Old") << "an earlier fill's answer is not taken";
    atlases.Waiting[1]("Items-T1");
    EXPECT_EQ(slot->ItemIconSprite->AtlasName, "Items-T1");

    slot->Setup(&item, 3, false);
    ASSERT_EQ(atlases.Waiting.size(), 3u);
    Platform::Object::Destroy(slot->GetGameObject());
    // Lets a frame pass after Destroy, so the slot is gone before its pending callback is called.
    Step();
    atlases.Waiting[2]("Items-T1");  // under AddressSanitizer: the answer reaches no gone slot
    Step();
}

TEST_F(SchematicSlotLooksTest, SelectionTweensTheOuterFrameInAFifthOfASecondAndBack) {
    SchematicSlot* slot = MakeSlot();
    slot->Setup(&item, 1, false);
    slot->MarkAsSelectedItem();
    EXPECT_TRUE(slot->Selected);
    Step(6);  // 0.1 s: on its way
    const Color halfway = slot->ItemOutterFrameSprite->GetColor();
    // Red runs from 0.2 to 1.0. Only a value strictly between the two is required, so the check
    // does not depend on the tween's easing.
    EXPECT_GT(halfway.r, outerColor.r);
    EXPECT_LT(halfway.r, selectedColor.r);
    // Together with the 6 steps before, this makes 13, about 0.217 s at 60 steps a second, just
    // past the end of the tween.
    Step(7);  // past 0.2 s
    ExpectColor(slot->ItemOutterFrameSprite->GetColor(), selectedColor, "selected");
    // Unmarked midway through a new selection: the running tween is killed, and the frame goes back.
    slot->MarkAsSelectedItem();
    slot->UnmarkAsSelectedItem();
    EXPECT_FALSE(slot->Selected);
    // Long enough for the way back to finish. A selection tween still alive would pull the frame
    // towards the selected colour and fail the next check.
    Step(13);
    ExpectColor(slot->ItemOutterFrameSprite->GetColor(), outerColor, "default");
    // A slot gone while its tween runs is not reached.
    slot->MarkAsSelectedItem();
    Platform::Object::Destroy(slot->GetGameObject());
    // Nothing is asserted afterwards; the test passes if the steps that would have driven the
    // tween run through without touching the destroyed sprite.
    Step(13);
}

}  // namespace
