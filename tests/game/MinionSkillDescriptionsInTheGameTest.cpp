// The shipped minion skills' descriptions on what the game ships: every active skill an archetype gives
// its minions has its row in the mode's skill collection, the row the skill's own asset fills (its
// cooldowns, its multiplier and the values its description shows), and its tooltip, in every shipped
// language, formats each of those values into its description, none left as a token.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/MinionBundles.h"
#include "level/presentation/followers/tooltip/TooltipShowRequest.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerActiveSkillAsset.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"

namespace {

using namespace Corvane;
using Multiplayer::MultiplayerUIUtils;
using Multiplayer::SkillExtraInformation;
using Localization::LocalizationManager;
using Localization::LocalizationUtil;
using Stat = POCO::Multiplayer::MinionStat;

// Collects the distinct active skills the archetypes name and checks each against the shipped rows
// and texts. One test has the skill's component, read through MinionBundles, fill a fresh row and
// compares it with the shipped one. The other takes the description from a language's table,
// loaded here, and has MultiplayerUIUtils put the row's values in place of the tokens. Both lean
// on the fixture, which must set the Alias holder and cache the assets before it can fetch
// archetypes and rows.
std::shared_ptr<LocalizationManager> ShippedTable(const std::string& language) {
    std::string reason;
    auto bundle = Platform::AssetBundle::Open("localization/" + language, &reason);
    EXPECT_NE(bundle, nullptr) << reason;
    // The ASSERT macros work only in functions that return void, so a failure is recorded with
    // EXPECT and passed on as null, which the caller asserts on.
    if (bundle == nullptr) return nullptr;
    auto bytes = bundle->ReadBytes(LocalizationUtil::MainDataAssetName);
    EXPECT_TRUE(bytes) << bytes.Error;
    if (!bytes) return nullptr;
    auto table = std::make_shared<LocalizationManager>();
    std::string error;
    EXPECT_TRUE(LocalizationUtil::SetDataFromCompressed(*table, *bytes.Asset, &error)) << error;
    return table;
}

// Gives the placeholder a description uses for a kind of value: capitals in braces, the same shape
// the tooltip test's pattern looks for.
std::string TokenOf(SkillExtraInformation kind) {
    switch (kind) {
        case SkillExtraInformation::NONE: return "{NONE}";
        case SkillExtraInformation::DMGPERCENTAGE: return "{DMGPERCENTAGE}";
        case SkillExtraInformation::EOT: return "{EOT}";
        case SkillExtraInformation::DURATION: return "{DURATION}";
        case SkillExtraInformation::EFFECT: return "{EFFECT}";
        case SkillExtraInformation::STATUS: return "{STATUS}";
        case SkillExtraInformation::CHANCE: return "{CHANCE}";
        case SkillExtraInformation::TOTALATT: return "{TOTALATT}";
        case SkillExtraInformation::TEMPBUFF: return "{TEMPBUFF}";
        case SkillExtraInformation::EFFECTPERCENTAGE: return "{EFFECTPERCENTAGE}";
        case SkillExtraInformation::PUREVALUE: return "{PUREVALUE}";
    }
    // Reached only by a value outside the listed kinds.
    return "{?}";
}

class MinionSkillDescriptionsInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Utils::ConfigAssetHolder>();
        // Set before the Cache and Get calls below, which go through Alias.
        Util::Alias::Holder = Platform::ObjectRef<Utils::ConfigAssetHolder>(holder);
        ASSERT_TRUE(holder->LoadAuthored());
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        Util::Alias::Cache<Multiplayer::ArchetypeCollectionAsset>();
        Util::Alias::Cache<Multiplayer::MultiplayerActiveSkillAsset>();
        archetypes = Util::Alias::Get<Multiplayer::ArchetypeCollectionAsset>();
        // The rows are fetched under their own slot type and not as the asset cached above, so
        // that asset has to be cached first.
        rows = Util::Alias::Get<Multiplayer::Slots::ActiveSkills>();
        ASSERT_NE(archetypes, nullptr) << "the shipped archetypes";
        ASSERT_NE(rows, nullptr) << "the shipped skill collection's rows";
        for (const auto& archetype : archetypes->Archetypes) {
            // A set, so a skill that several archetypes share is checked once.
            for (const auto& skill : archetype.ActiveSkillAssets) skills.insert(skill);
        }
        // With no names the loops over the skills would pass without having checked a thing.
        ASSERT_FALSE(skills.empty());
    }
    void TearDown() override {
        // The slots are static and would carry the shipped rows and colours into the next test.
        Util::Alias::Set<Multiplayer::Slots::ActiveSkills>(nullptr);
        Util::Alias::Set<Multiplayer::Slots::ActiveSkillsColors>(nullptr);
        GameFixture::TearDown();
    }

    // Owned by its game object; the fixture only points to it.
    Utils::ConfigAssetHolder* holder = nullptr;
    std::shared_ptr<Multiplayer::ArchetypeCollectionAsset> archetypes;
    std::shared_ptr<Multiplayer::Slots::ActiveSkills::Slot> rows;
    std::set<std::string> skills;
};

// The row of each skill is what its asset fills: the collection is written from the skills (a turret
// and the idle healing aura show no values; every other skill its damage or its effect's numbers).
TEST_F(MinionSkillDescriptionsInTheGameTest, EveryShippedActiveSkillHasTheRowItsAssetFillsWithTheValuesItsDescriptionShows) {
    Game::MinionBundles bundles;
    for (const std::string& name : skills) {
        SCOPED_TRACE(name);
        auto read = bundles.GetSkill(name);
        // A cast from null gives null, so the assertion below catches a skill that could not be
        // read as well as one of another kind. The pointer is valid for this pass only, as read
        // owns the component.
        auto* skill = dynamic_cast<Multiplayer::MultiplayerSkillComponent*>(read.get());
        ASSERT_NE(skill, nullptr) << "a minion skill of the skills bundle";
        // A new one for each skill, so no value of the previous skill can stay in the list.
        Multiplayer::MultiplayerActiveSkillGameData filled;
        skill->FillActiveSkillGameData(filled);
        const auto row = rows->find(name);
        ASSERT_NE(row, rows->end()) << "a row of the skill collection";
        const auto& shipped = row->second;
        EXPECT_FLOAT_EQ(shipped.Cooldown, filled.Cooldown);
        EXPECT_FLOAT_EQ(shipped.InitialCooldown, filled.InitialCooldown);
        EXPECT_FLOAT_EQ(shipped.Multiplier, filled.Multiplier);
        // The loop below indexes both lists by the filled one's size, so unequal sizes have to
        // stop the test here. The single values use EXPECT, which lets one run report every
        // difference in a row.
        ASSERT_EQ(shipped.ActiveSkillAditionalInformation.size(), filled.ActiveSkillAditionalInformation.size());
        for (std::size_t i = 0; i < filled.ActiveSkillAditionalInformation.size(); ++i) {
            const auto& a = shipped.ActiveSkillAditionalInformation[i];
            const auto& b = filled.ActiveSkillAditionalInformation[i];
            EXPECT_EQ(a.informationType, b.informationType) << "value " << i;
            EXPECT_FLOAT_EQ(a.value, b.value) << "value " << i;
            EXPECT_EQ(a.StatToModify, b.StatToModify) << "value " << i;
        }
    }
    // The opposite direction: the loop above finds skills without a row, this one finds rows
    // without a skill. The names are a set, so the count is 0 or 1.
    for (const auto& [name, row] : *rows) EXPECT_EQ(skills.count(name), 1u) << name << ": a row names a skill no archetype gives";
}

// A minion's card's tooltip: the description of the current language with each of the row's values
// in its colour, computed from the minion's statistics.
TEST_F(MinionSkillDescriptionsInTheGameTest, EveryShippedActiveSkillsTooltipFormatsItsDescriptionWithItsValuesInEveryLanguage) {
    using ShownStat = Followers::Tooltip::TooltipShowRequest::Stat;
    // Each entry pairs a statistic's number with the text shown for it: 1.0 reads as "1.00x" and 5
    // as "5%".
    const std::vector<ShownStat> stats = {{400.0f, "400"}, {40.0f, "40"}, {1.0f, "1.00x"}, {5.0f, "5%"}};
    // Matches "{DURATION}" but not braces around anything other than capitals. Static, so the
    // pattern is built once.
    static const std::regex token(R"(\{[A-Z]+\})");
    for (const char* language : {"english", "french"}) {
        // Loaded once for each language and used for all the skills.
        const auto table = ShippedTable(language);
        ASSERT_NE(table, nullptr) << language;
        for (const std::string& name : skills) {
            SCOPED_TRACE(std::string(language) + ": " + name);
            // The key is built from the skill's name by the same class that formats the tooltip.
            const auto text = table->Data.find(MultiplayerUIUtils::GetSkillDescriptionKey(name));
            ASSERT_NE(text, table->Data.end());
            const auto row = rows->find(name);
            ASSERT_NE(row, rows->end());
            // A value of 0 (a skill that deals no damage) is not worth showing.
            for (const auto& effect : row->second.ActiveSkillAditionalInformation) {
                // Such a value may lack a token in the description; the others must have theirs.
                if (effect.value == 0.0f) continue;
                // Looks in the raw text, since formatting replaces the tokens.
                EXPECT_NE(text->second.find(TokenOf(effect.informationType)), std::string::npos)
                    << "the description shows its " << TokenOf(effect.informationType) << ": " << text->second;
            }
            const std::string shown = MultiplayerUIUtils::GenerateActiveSkillDescription(stats, name, text->second, &row->second);
            // The counterpart of the loop above: that one finds values the description does not
            // mention, this one finds tokens no value has filled.
            EXPECT_FALSE(std::regex_search(shown, token)) << "every value filled: " << shown;
            // A description without tokens has no values to colour, so the closing colour mark is
            // asked for only where the raw text holds a brace.
            if (text->second.find('{') != std::string::npos) {
                EXPECT_NE(shown.find("[-]"), std::string::npos) << "its values coloured: " << shown;
            }
        }
    }
}

}  // namespace
