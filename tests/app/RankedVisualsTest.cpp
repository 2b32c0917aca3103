/*
 * Dresses a boss model with its ranked flag and aura, and checks which templates are asked for and
 * where the visuals end up. The fixture installs a recording UI content in place of a loading one,
 * so a request only leaves a name in Asked and a callback in Pending until the test calls Arrive.
 * That gap lets a test change the world between asking and arriving, for instance by destroying
 * the model. The configuration, the UI content, the visual assets and the ranked level are all
 * reached through static state, which SetUp fills and TearDown empties.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/assets/RankedVisualAssets.h"
#include "app/config/RankedConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "player/helpers/RankedUtil.h"
#include "support/EngineFixture.h"
#include "ui/IUIContent.h"

namespace {

using Corvane::Players::RankedUtil;
using Corvane::Units::Items::BossDummyType;
using Corvane::Units::Items::ModelEquipmentSwitcher;
using Platform::GameObject;

// Records the visuals asked for and hands each a template when Arrive is called.
class VisualContent : public Corvane::UI::IUIContent {
public:
    // Each request as bundle name, slash, asset name, in the order asked; tests clear it between
    // cases.
    std::vector<std::string> Asked;
    // The callbacks still waiting for a template, in the same order as their requests.
    std::vector<std::function<void(GameObject*)>> Pending;
    std::optional<std::string> Text(std::string_view) const override { return std::nullopt; }
    // Answers at once: bundles count as loaded, and only templates are held back.
    void LoadBundle(const std::string&, std::function<void()> loaded) override { loaded(); }
    void LoadTemplate(const std::string& bundleName, const std::string& assetName,
                      std::function<void(GameObject*)> loaded) override {
        Asked.push_back(bundleName + "/" + assetName);
        Pending.push_back(std::move(loaded));
    }
    // The waiting callbacks are moved out first, so a callback that asks for another template adds
    // to a fresh list and not to the one being walked. The clear gives the moved-from vector a
    // known empty state.
    void Arrive() {
        auto pending = std::move(Pending);
        Pending.clear();
        for (auto& loaded : pending) {
            GameObject* visual = GameObject::Create("Visual");
            // Handed over inactive, as a kept template is.
            visual->SetActive(false);
            loaded(visual);
        }
    }
};

class RankedVisualsTest : public TestSupport::EngineFixture {
protected:
    // The formats take the ranking position in place of {0}: position 3 gives "Flag-3",
    // "FlagSquid-3" and "Aura-3", all in the bundle "gfx/ranked". The visual assets find these
    // formats through Alias, so the configuration is set before any test asks for a visual.
    void SetUp() override {
        EngineFixture::SetUp();
        auto config = std::make_shared<Corvane::Configuration::RankedConfigurationAsset>();
        config->FlagRewardPathFormat = "Flag-{0}";
        config->FlagRewardPathSquidAMFormat = "FlagSquid-{0}";
        config->GfxRewardPathFormat = "Aura-{0}";
        config->FlagRewardBundlePath = "gfx/ranked";
        Corvane::Util::Alias::Set<Corvane::Configuration::RankedConfigurationAsset>(config);
        Corvane::UI::UIContent::Install(&content);
        // The slot keeps the static pointer on this fixture's assets until it is reset in
        // TearDown.
        assetsSlot.emplace(Corvane::Players::IRankedVisualAssets::Current, &assets);
        RankedUtil::RankedLevelId = 40;
        GameObject* model = GameObject::Create("Model");
        switcher = model->AddComponent<ModelEquipmentSwitcher>();
        chest = GameObject::Create("Chest");
        // The chest is a child of the model, so the root has one child before it is dressed.
        // Counts on the root are therefore compared with an earlier count and not with zero.
        chest->GetTransform().SetParent(&model->GetTransform());
        switcher->SetDummy(BossDummyType::Chest, chest);
        // Each pair is a level and a position. Level 40 is the ranked level set above; position 3
        // is worn, 8 is above 5 and ends the walk, and so the 1 behind it is never asked for.
        boss.LastRanking = {{40, 3}, {40, 8}, {40, 1}};
    }
    // The engine goes down before the static pointers are cleared, so none of its objects is left
    // to look for content or assets that are no longer there.
    void TearDown() override {
        EngineFixture::TearDown();
        RankedUtil::Release();
        assetsSlot.reset();
        Corvane::UI::UIContent::Install(nullptr);
        Corvane::Util::Alias::Set<Corvane::Configuration::RankedConfigurationAsset>(nullptr);
    }

    VisualContent content;
    Corvane::Assets::RankedVisualAssets assets;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IRankedVisualAssets*>> assetsSlot;
    ModelEquipmentSwitcher* switcher = nullptr;
    GameObject* chest = nullptr;
    Corvane::Players::Player::Boss boss;
};

// Only the positions before the first one above 5 dress the model: the flag on the chest and the aura
// on the root; Squid archers and mages have flags of their own; onlyFlag leaves the aura out.
TEST_F(RankedVisualsTest, TheFlagGoesOnTheChestAndTheAuraOnTheRoot) {
    struct Case {
        Corvane::Units::UnitRace race;
        Corvane::Units::UnitClassNew unitClass;
        bool onlyFlag;
        std::vector<std::string> asked;
    };
    using Corvane::Units::UnitClassNew;
    using Corvane::Units::UnitRace;
    // The Squid warrior shows that the race alone does not choose the Squid flag. Its onlyFlag
    // also drops the aura, so a single request is left.
    const Case cases[] = {
        {UnitRace::Dragon, UnitClassNew::Mage, false, {"gfx/ranked/Flag-3", "gfx/ranked/Aura-3"}},
        {UnitRace::Squid, UnitClassNew::Mage, false, {"gfx/ranked/FlagSquid-3", "gfx/ranked/Aura-3"}},
        {UnitRace::Squid, UnitClassNew::Warrior, true, {"gfx/ranked/Flag-3"}},
    };
    for (const Case& c : cases) {
        content.Asked.clear();
        Corvane::Units::UnitType type;
        type.Race = c.race;
        type.Class = c.unitClass;
        // All cases dress the same model and nothing is taken off in between, so each one measures
        // its growth from the count it starts with.
        const std::size_t rootChildren = switcher->GetTransform()->ChildCount();
        RankedUtil::ApplyRankedRewardsVisual(boss, switcher, type, c.onlyFlag);
        EXPECT_EQ(content.Asked, c.asked);
        // Taken after the request and before the arrival: the new child must come from the
        // template's callback.
        const std::size_t chestChildren = chest->GetTransform().ChildCount();
        content.Arrive();
        EXPECT_EQ(chest->GetTransform().ChildCount(), chestChildren + 1);
        EXPECT_EQ(switcher->GetTransform()->ChildCount(), rootChildren + (c.onlyFlag ? 0 : 1));
    }
}

// The ranked configuration loads a position's flag and aura templates from its bundle itself: a Squid
// warrior's flag takes the general form, a Squid archer's and a Squid mage's the Squid form.
TEST_F(RankedVisualsTest, TheRankedConfigurationLoadsTheFlagOfTheBossesFormAndTheAura) {
    using Corvane::Units::UnitClassNew;
    using Corvane::Units::UnitRace;
    struct Case {
        UnitRace race;
        UnitClassNew unitClass;
        const char* flag;
    };
    const Case cases[] = {
        {UnitRace::Squid, UnitClassNew::Warrior, "gfx/ranked/Flag-2"},
        {UnitRace::Squid, UnitClassNew::Archer, "gfx/ranked/FlagSquid-2"},
        {UnitRace::Squid, UnitClassNew::Mage, "gfx/ranked/FlagSquid-2"},
        {UnitRace::Dragon, UnitClassNew::Archer, "gfx/ranked/Flag-2"},
    };
    // Asked directly, without a boss or a model, so that the choice of name is tested apart from
    // the dressing.
    const auto config = Corvane::Util::Alias::Get<Corvane::Configuration::RankedConfigurationAsset>();
    for (const Case& c : cases) {
        content.Asked.clear();
        Corvane::Units::UnitType type;
        type.Race = c.race;
        type.Class = c.unitClass;
        // Reset for each case, so that a callback from the case before cannot satisfy the check.
        GameObject* arrived = nullptr;
        config->GetFlagTemplate(type, 2, [&arrived](GameObject* flag) { arrived = flag; });
        ASSERT_EQ(content.Asked, std::vector<std::string>{c.flag});
        content.Arrive();
        EXPECT_NE(arrived, nullptr) << c.flag << ": the template reaches the caller";
    }
    content.Asked.clear();
    config->GetAuraGfxTemplate(4, [](GameObject*) {});
    EXPECT_EQ(content.Asked, std::vector<std::string>{"gfx/ranked/Aura-4"});
    // The aura is never delivered; its waiting callback is dropped.
    content.Pending.clear();
}

// A boss ranked elsewhere wears nothing; a model gone before its visuals arrive gets none made.
TEST_F(RankedVisualsTest, OtherLevelsGiveNothingAndAGoneModelIsNotDressed) {
    Corvane::Players::Player::Boss elsewhere;
    // Level 41 is not the ranked level 40, so even a first place there asks for nothing.
    elsewhere.LastRanking = {{41, 1}};
    RankedUtil::ApplyRankedRewardsVisual(elsewhere, switcher, {}, false);
    EXPECT_TRUE(content.Asked.empty());

    RankedUtil::ApplyRankedRewardsVisual(boss, switcher, {}, false);
    // One request for the flag and one for the aura are still open when the model is destroyed.
    ASSERT_EQ(content.Pending.size(), 2u);
    GameObject::Destroy(switcher->GetGameObject());
    // The destruction takes effect with the frame, so after this step the callbacks find the model
    // and its chest gone. Arrive must still run both of them through without touching either
    // object.
    Step();
    content.Arrive();
    // Only {0} is replaced; the 0 before it is plain text and stays, which gives "02" for position
    // 2.
    EXPECT_EQ(Corvane::Assets::RankedVisualAssets::AssetName("Flag-0{0}", 2), "Flag-02");
}

}  // namespace
