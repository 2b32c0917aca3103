// The boss list row filled with a boss offered for hire: its kind read from the record's unit type
// text for the avatar and class icon, its name, its background by row parity, never a deleted tint,
// the empty row for none, and an avatar arriving after the row went or was filled again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "net/records/social/BossForHire.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "player/model/AvatarComponent.h"
#include "social/inspect/InspectBossItem.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Social::InspectBossItem;

// Keeps each request with its callback instead of loading anything, so a test decides when an
// avatar arrives, or whether it does at all. Requests are stored in the order the rows made them.
class HeldAvatars final : public Corvane::Players::IAvatarTextures {
public:
    struct Load {
        std::string Bundle, Asset;
        std::function<void(const std::string&)> Loaded;
    };
    void LoadTexture(const std::string& bundleName, const std::string& assetName, std::function<void(const std::string&)> loaded) override {
        Loads.push_back({bundleName, assetName, std::move(loaded)});
    }
    std::vector<Load> Loads;
};

class InspectBossItemForHireTest : public TestSupport::EngineFixture {
protected:
    // The engine and its objects go first, then the tweens that were colouring them are released.
    void TearDown() override {
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }
    template <class W>
    W* Part(Platform::GameObject* parent, const char* name) {
        auto* part = Platform::GameObject::Create(name)->AddComponent<W>();
        part->GetGameObject()->GetTransform().SetParent(&parent->GetTransform(), false);
        return part;
    }
    // Builds the row by hand with the parts the tests read. Each call makes a separate object, so
    // two rows can be filled side by side without sharing any state.
    InspectBossItem* MakeRow() {
        auto* object = Platform::GameObject::Create("BossRow");
        auto* row = object->AddComponent<InspectBossItem>();
        row->BackgroundSprite = object->AddComponent<Platform::UI::Sprite>();
        auto* info = Platform::GameObject::Create("BossInfo");
        info->GetTransform().SetParent(&object->GetTransform(), false);
        row->BossInformationContainer = info;
        row->BossIcon = Part<Platform::UI::Texture>(info, "BossIcon");
        row->BossName = Part<Platform::UI::Label>(info, "BossName");
        row->ClassSprite = Part<Platform::UI::Sprite>(info, "BossClass");
        row->RankSprite = Part<Platform::UI::Sprite>(info, "BossRank");
        // A marker text: if filling the row wrote a rank sprite, this name would be replaced and
        // the check on it would fail.
        row->RankSprite->SpriteName = "Template-Rank";
        auto* empty = Platform::GameObject::Create("BossEmpty");
        empty->GetTransform().SetParent(&object->GetTransform(), false);
        // Starts switched off, so finding it active after an empty fill proves that the fill
        // switched it on.
        empty->SetActive(false);
        row->EmptyItemLabel = empty;
        return row;
    }
    // The id is the same for each record, so tests tell bosses apart by name and unit type text.
    static std::shared_ptr<POCO::BossForHire> Hire(const char* name, const char* unitType) {
        auto boss = std::make_shared<POCO::BossForHire>();
        boss->BossId = 9;
        boss->BossName = std::string(name);
        boss->UnitType = std::string(unitType);
        return boss;
    }
    HeldAvatars avatars;
};

TEST_F(InspectBossItemForHireTest, ABossForHireShowsItsKindNameAndParityAndIsNeverTinted) {
    // The slot holds a plain pointer to the fixture's member. The scope ends with the test body,
    // before the fixture is destroyed, so the pointer never outlives what it points at.
    Corvane::Util::ScopedSlot<Corvane::Players::IAvatarTextures*> installed(Corvane::Players::IAvatarTextures::Current, &avatars);
    InspectBossItem* even = MakeRow();
    InspectBossItem* odd = MakeRow();
    // A player-controlled Squid Archer, then a Skeleton Mage.
    even->SetupBossForHire(Hire("Kraken", "0105030000"), 0);
    odd->SetupBossForHire(Hire("Bones", "0104040000"), 1);
    ASSERT_EQ(avatars.Loads.size(), 2u);
    EXPECT_EQ(avatars.Loads[0].Bundle, "sprites/bossavatars");
    EXPECT_EQ(avatars.Loads[0].Asset, "Avatar-Ingame-Squid-Archer");
    EXPECT_EQ(avatars.Loads[1].Asset, "Avatar-Ingame-Skeleton-Mage");
    EXPECT_EQ(even->BossName->Text(), "Kraken");
    EXPECT_EQ(even->BossName->GetColor(), even->TextColors[0]);
    EXPECT_EQ(even->BackgroundSprite->GetColor(), even->BackgroundColors[0]);
    EXPECT_EQ(odd->BackgroundSprite->GetColor(), odd->BackgroundColors[1]);
    EXPECT_TRUE(even->BossInformationContainer->ActiveSelf());
    EXPECT_FALSE(even->EmptyItemLabel->ActiveSelf());
    EXPECT_EQ(even->RankSprite->SpriteName, "Template-Rank") << "a boss for hire carries no prestige rank";
    // A row filled for hire keeps its record in BossForHire and leaves BossInformation null, so
    // the two kinds of fill can be told apart.
    EXPECT_EQ(even->BossInformation, nullptr);
    ASSERT_NE(even->BossForHire, nullptr);
    // The icon is set only once the load answers, so the callback is run by hand here before the
    // texture and its tint are read.
    avatars.Loads[0].Loaded("Avatar-Ingame-Squid-Archer");
    EXPECT_EQ(even->BossIcon->TextureName, "Avatar-Ingame-Squid-Archer");
    EXPECT_EQ(even->BossIcon->GetColor(), Platform::Color::white) << "never greyed as a deleted boss";

    // Marked and unmarked as the popup's selection moves.
    even->MarkAsSelected();
    // The background changes over time, so twenty steps pass before the colour is compared. Colour
    // 2 marks the selected row; unmarking has to lead back to the row's own parity colour, here 0.
    Step(20);
    EXPECT_EQ(even->BackgroundSprite->GetColor(), even->BackgroundColors[2]);
    even->UnmarkAsSelected();
    Step(20);
    EXPECT_EQ(even->BackgroundSprite->GetColor(), even->BackgroundColors[0]);
}

TEST_F(InspectBossItemForHireTest, NoRecordIsTheEmptyRowAndALateAvatarReachesNoGoneOrRefilledRow) {
    Corvane::Util::ScopedSlot<Corvane::Players::IAvatarTextures*> installed(Corvane::Players::IAvatarTextures::Current, &avatars);
    InspectBossItem* row = MakeRow();
    row->SetupBossForHire(Hire("Kraken", "0105030000"), 0);
    // The second fill comes while the first one's avatar is still on its way, which sets up the
    // late arrival below.
    row->SetupBossForHire(nullptr, 0);
    EXPECT_TRUE(row->EmptyItemLabel->ActiveSelf());
    EXPECT_FALSE(row->BossInformationContainer->ActiveSelf());
    ASSERT_EQ(avatars.Loads.size(), 1u) << "the empty row asks for no avatar";
    // This callback belongs to the Kraken fill. The row still exists, so a check for a destroyed
    // row would not be enough: the row must also notice that it has been filled again since.
    avatars.Loads[0].Loaded("Avatar-Ingame-Squid-Archer");
    EXPECT_EQ(row->BossIcon->TextureName, "") << "an avatar of the row's earlier fill is dropped";

    // A record whose unit type cannot be read keeps its name and no kind.
    row->SetupBossForHire(Hire("Odd", "x"), 2);
    EXPECT_EQ(row->BossName->Text(), "Odd");
    ASSERT_EQ(avatars.Loads.size(), 2u);
    Platform::Object::Destroy(row->GetGameObject());
    // Destruction is carried out by the step, so the callback has to run after it to meet a row
    // that is really gone.
    Step();
    avatars.Loads[1].Loaded("Avatar-Ingame-None-None");  // under AddressSanitizer: the row is gone
}

}  // namespace
