// The language flags' atlas as the game ships it: the atlas manager's configuration names the bundle
// and the asset, the game's flag atlas service answers with the atlas's sheet, which holds the flag
// of every language the game offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "game/CompositionRoot.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/UIAtlas.h"
#include "social/settings/ILanguageFlagAtlas.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Meta::AtlasManagerAsset;

// Loads the atlas manager from its shipped bundle, asks the flag service for its atlas twice, and
// checks the sheet behind the answer. The tests and the service meet in two pieces of static
// state, the manager's alias entry and its LoadAsset hook. A test that wants a manager fills both
// before asking, and TearDown empties them so that the next test starts without one.
class LanguageFlagAtlasInTheGameTest : public TestSupport::GameFixture {
protected:
    void TearDown() override {
        // The hook captures locals of the test body by reference, so it must not stay callable
        // once that body has ended.
        AtlasManagerAsset::LoadAsset = nullptr;
        Corvane::Util::Alias::Set<AtlasManagerAsset>(nullptr);
        GameFixture::TearDown();
    }
};

TEST_F(LanguageFlagAtlasInTheGameTest, TheShippedAtlasHoldsTheFlagOfEveryOfferedLanguageAndIsLoadedOnce) {
    auto manager = Platform::AssetLoader::Load<AtlasManagerAsset>("bundles/scriptableobjects/misc", "AtlasManager");
    ASSERT_TRUE(manager) << manager.Error;
    Corvane::Util::Alias::Set<AtlasManagerAsset>(manager.Asset);
    int loads = 0;
    std::shared_ptr<Platform::UI::UIAtlas> shipped;
    // The manager's bundle name lacks the "bundles/" folder, so it is added here. A failed
    // ASSERT_TRUE leaves only this lambda: `loaded` is then not called and `shipped` stays null.
    AtlasManagerAsset::LoadAsset = [&](const std::string& bundle, const std::string& asset, AtlasManagerAsset::AssetLoaded loaded) {
        ++loads;
        auto object = Platform::AssetLoader::Load<Platform::UI::UIAtlasObject>("bundles/" + bundle, asset);
        ASSERT_TRUE(object) << object.Error;
        shipped = object.Asset->Atlas;
        loaded(object.Asset);
    };
    auto* flags = Corvane::Social::Settings::ILanguageFlagAtlas::Current;
    ASSERT_NE(flags, nullptr);
    std::vector<std::string> answers;
    // No frames run between the requests and the comparison, so both answers must arrive before
    // their calls return.
    flags->GetFlagLanguageIconAtlas([&answers](const std::string& atlas) { answers.push_back(atlas); });
    flags->GetFlagLanguageIconAtlas([&answers](const std::string& atlas) { answers.push_back(atlas); });
    EXPECT_EQ(answers, (std::vector<std::string>{"FlagLanguageAtlas", "FlagLanguageAtlas"}));
    EXPECT_EQ(loads, 1) << "kept once loaded";
    ASSERT_NE(shipped, nullptr);
    // The languages the localisation configuration offers, each shown by "<language>-Flag".
    for (const char* flag : {"English-Flag", "French-Flag", "German-Flag", "Italian-Flag", "Portuguese-Flag", "Spanish-Flag"}) {
        EXPECT_NE(std::find(shipped->Sprites.begin(), shipped->Sprites.end(), flag), shipped->Sprites.end()) << flag;
    }
}

TEST_F(LanguageFlagAtlasInTheGameTest, WithoutAnAtlasManagerTheFlagKeepsItsTemplatesAtlas) {
    auto* flags = Corvane::Social::Settings::ILanguageFlagAtlas::Current;
    ASSERT_NE(flags, nullptr);
    bool answered = false;
    // The flag is set on any answer, even an empty name, so the test demands that the callback is
    // not called at all.
    flags->GetFlagLanguageIconAtlas([&answered](const std::string&) { answered = true; });
    EXPECT_FALSE(answered);
}

}  // namespace
