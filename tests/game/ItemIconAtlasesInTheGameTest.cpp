// The item icon atlases as the game ships them: through the game's reward atlas service, every piece,
// trinket, heirloom, mineral, fragment and booster of the shipped catalogues is answered with the sheet of an
// atlas that holds its icon, fetched from the bundle the atlas manager names; a piece for any class,
// which no class's bundle holds, keeps its own sheet without any fetch.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/HolderAssetRows.h"
#include "items/ItemCollectionAsset.h"
#include "meta/HolderAssetRows.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIAtlas.h"
#include "player/helpers/ItemUtil.h"
#include "player/helpers/RewardItemGui.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Meta::AtlasManagerAsset;
using Corvane::Players::IRewardAtlases;
using Corvane::Util::Alias;

// Runs the reward atlas service against shipped data by replacing the atlas manager's static
// loader with one that reads each atlas straight from disk. That loader counts fetches per bundle
// and records the sprite names of each atlas it opens. The tests pass a request to Answer, which
// turns the service's callback into a returned sheet name, and ExpectHolds then looks that name up
// among the recorded atlases. GoogleTest builds a new fixture for each test, so the counts and
// recorded atlases start empty each time.
class ItemIconAtlasesInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto manager = Platform::AssetLoader::Load<AtlasManagerAsset>("bundles/scriptableobjects/misc", "AtlasManager");
        ASSERT_TRUE(manager) << manager.Error;
        Alias::Set<AtlasManagerAsset>(manager.Asset);
        // The bundles as the asset bundle manager would open them, read from the shipped folders.
        AtlasManagerAsset::LoadAsset = [this](const std::string& bundle, const std::string& asset, AtlasManagerAsset::AssetLoaded loaded) {
            // Counted before the load, so a fetch that fails still shows in the totals the tests
            // compare.
            ++loads[bundle];
            auto object = Platform::AssetLoader::Load<Platform::UI::UIAtlasObject>("bundles/" + bundle, asset);
            // A failed ASSERT returns from this lambda only, not from the test: loaded is then not
            // called for this fetch.
            ASSERT_TRUE(object) << bundle << "/" << asset << ": " << object.Error;
            ASSERT_NE(object.Asset->Atlas, nullptr) << bundle << "/" << asset;
            // Recorded before loaded runs, so a sheet name can be looked up as soon as it is
            // answered. The key is the atlas's own name, not the asset or bundle name.
            sheets[object.Asset->Atlas->Name] = object.Asset->Atlas->Sprites;
            loaded(object.Asset);
        };
        atlases = IRewardAtlases::Current;
        ASSERT_NE(atlases, nullptr);
    }
    void TearDown() override {
        // The loader is static and its lambda holds this fixture's address, so it must be dropped
        // before the fixture is destroyed.
        AtlasManagerAsset::LoadAsset = nullptr;
        Alias::Set<AtlasManagerAsset>(nullptr);
        GameFixture::TearDown();
    }
    // The sheet answered at once, and whether it holds the icon.
    std::string Answer(const std::function<void(IRewardAtlases::Loaded)>& ask) {
        std::vector<std::string> answers;
        // The callback writes to a local vector by reference, so the answer has to arrive before
        // Answer returns.
        ask([&answers](const std::string& atlas) { answers.push_back(atlas); });
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The count also tells an empty answer from no answer, which both return
        // an empty string.
        EXPECT_EQ(answers.size(), 1u) << "one answer, the bundle being on the disk";
        return answers.empty() ? std::string() : answers.front();
    }
    void ExpectHolds(const std::string& sheet, const std::string& icon, const std::string& what) {
        const auto found = sheets.find(sheet);
        // Stops this helper only; the calling loop goes on to the next piece.
        ASSERT_NE(found, sheets.end()) << what << ": no atlas answered";
        EXPECT_NE(std::find(found->second.begin(), found->second.end(), icon), found->second.end()) << what << ": " << icon << " in " << sheet;
    }

    IRewardAtlases* atlases = nullptr;
    std::map<std::string, int> loads;
    std::map<std::string, std::vector<std::string>> sheets;
};

TEST_F(ItemIconAtlasesInTheGameTest, EveryShippedPieceOfAClassAndEveryTrinketIsAnsweredWithAnAtlasHoldingItsIcon) {
    auto catalogue = Platform::AssetLoader::Load<Corvane::Units::Items::ItemCollectionAsset>("bundles/scriptableobjects/essential", "ItemCollection");
    ASSERT_TRUE(catalogue) << catalogue.Error;
    using Corvane::Units::UnitClassNew;
    int ownSheets = 0;
    int heirlooms = 0;
    for (const auto& piece : catalogue.Asset->EquipmentList) {
        const std::string what = "piece " + std::to_string(piece.Id);
        // Tested before the id range, so a trinket is asked for as a trinket whatever its id.
        if (Corvane::Players::ItemUtil::IsTrinket(piece.Id)) {
            ExpectHolds(Answer([this](auto loaded) { atlases->GetTrinketItemIconAtlas(loaded); }), piece.IconSpriteName, what);
            continue;
        }
        // Ids from 200000 up take the heirloom path, while 199999 still goes on to the class
        // request below.
        if (piece.Id > 199999) {
            ExpectHolds(Answer([this](auto loaded) { atlases->GetHeirloomItemIconAtlas(loaded); }), piece.IconSpriteName, what);
            ++heirlooms;
            continue;
        }
        const std::string sheet = Answer([this, &piece](auto loaded) {
            atlases->GetItemIconAtlas(loaded, piece.Tier, piece.Type.Class, piece.Source, piece.SetIndex);
        });
        // A piece whose source is Skin must come from an atlas even when its class is none of
        // these three.
        const bool ofAClass = piece.Type.Class == UnitClassNew::Warrior || piece.Type.Class == UnitClassNew::Archer ||
                              piece.Type.Class == UnitClassNew::Mage || piece.Source == Corvane::Units::Items::EquipmentSource::Skin;
        if (ofAClass) {
            ExpectHolds(sheet, piece.IconSpriteName, what);
        } else {
            EXPECT_EQ(sheet, "") << what << " keeps its own sheet";
            ++ownSheets;
        }
    }
    // Without these two counts, a catalogue lacking such pieces would pass with those branches
    // never run.
    EXPECT_GT(ownSheets, 0) << "the catalogue ships pieces for any class";
    EXPECT_GT(heirlooms, 0) << "the catalogue ships heirlooms";
    for (const char* bundle : {"atlas/items/warrior", "atlas/items/archer", "atlas/items/mage", "atlas/items/skins", "atlas/items/trinkets",
                               "atlas/items/heirlooms"}) {
        // Many pieces ask for the same bundle, so a count of 1 shows later requests reused the
        // first fetch. A bundle never requested reads as 0 here and fails too.
        EXPECT_EQ(loads[bundle], 1) << bundle << " is fetched once and kept";
    }
}

TEST_F(ItemIconAtlasesInTheGameTest, EveryShippedMineralFragmentAndBoosterIsAnsweredWithAnAtlasHoldingItsIcon) {
    // The game's holder of the authored catalogues, as the boot makes it.
    auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
    ASSERT_TRUE(holder->LoadAuthored());
    const auto minerals = holder->Get<Corvane::Minerals::Slots::Minerals>();
    const auto fragments = holder->Get<Corvane::Minerals::Slots::MineralFragments>();
    const auto boosters = holder->Get<Corvane::Booster::BoosterCollectionAsset>();
    // An empty list would let its loop below pass without checking a single icon.
    ASSERT_TRUE(minerals && !minerals->empty());
    ASSERT_TRUE(fragments && !fragments->empty());
    ASSERT_TRUE(boosters && !boosters->LevelBoosters.empty() && !boosters->ShopBoosters.empty());
    // Asked once for both loops: minerals and fragments must find their icons in the same sheet.
    const std::string mineralSheet = Answer([this](auto loaded) { atlases->GetMineralItemIconAtlas(loaded); });
    for (const auto& mineral : *minerals) ExpectHolds(mineralSheet, mineral.IconSpriteName, "mineral " + mineral.IconSpriteName);
    for (const auto& fragment : *fragments) ExpectHolds(mineralSheet, fragment.IconSpriteName, "fragment " + fragment.IconSpriteName);
    const std::string boosterSheet = Answer([this](auto loaded) { atlases->ShopBoosterIconAtlas(loaded); });
    for (const auto& booster : boosters->LevelBoosters) ExpectHolds(boosterSheet, booster.IconName, "level booster " + booster.IconName);
    for (const auto& booster : boosters->ShopBoosters) ExpectHolds(boosterSheet, booster.IconName, "shop booster " + booster.IconName);
    EXPECT_EQ(loads["atlas/items/minerals"], 1);
    EXPECT_EQ(loads["atlas/items/boosters"], 1);
}

}  // namespace
