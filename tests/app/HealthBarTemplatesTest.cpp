/*
 * Checks the health bar templates against real bundle content: which template a bar type yields,
 * which parts it carries, and what is logged when none can be had. The fixture opens the
 * configuration bundles first and then the health bar bundle into a static slot of CVAssetManager,
 * from which HealthBarTemplates::Load is expected to serve. Bundle, templates, level cache and
 * aliases are static state, so TearDown clears them before the base fixture goes down.
 */
#include <gtest/gtest.h>

#include "app/assets/CVAssetManager.h"
#include "app/assets/HealthBarTemplates.h"
#include "core/registry/Alias.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogSink.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Assets::CVAssetManager;
using Corvane::Assets::HealthBarTemplates;
using Corvane::Gameplay::UI::InGame::HealthBar::EntityHealthBar;
using Corvane::Gameplay::UI::InGame::HealthBar::HealthBarType;
using Corvane::Gameplay::UI::InGame::HealthBar::HealthBarUtil;

// The shipped health bar bundle and unit configuration.
class HealthBarTemplatesTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The content root is process-wide, so it is reset before the first bundle is opened;
        // otherwise the opens below would depend on what an earlier test left there.
        Platform::AssetLoader::ResetContentRoot();
        std::string error;
        // A fatal failure here makes gtest skip the test body while TearDown still runs, so
        // TearDown must cope with a bundle slot that was never filled.
        ASSERT_TRUE(CVAssetManager::OpenConfigurationBundles(&error)) << error;
        CVAssetManager::HealthBarsBundle = Platform::AssetBundle::Open(CVAssetManager::HealthBarsBundleName, &error);
        ASSERT_NE(CVAssetManager::HealthBarsBundle, nullptr) << error;
    }
    void TearDown() override {
        // Users go before what they use: the level cache, then the templates, then the bundle they
        // were read from, and the configuration bundles last.
        HealthBarUtil::Release();
        HealthBarTemplates::Release();
        CVAssetManager::HealthBarsBundle.reset();
        Corvane::Util::Alias::Release();
        CVAssetManager::CloseConfigurationBundles();
        GameFixture::TearDown();
    }
};

TEST_F(HealthBarTemplatesTest, BarTemplatesComeFromTheBundleByType) {
    EntityHealthBar* small = HealthBarTemplates::Load(HealthBarType::Small);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->UniqueId(), static_cast<int>(HealthBarType::Small)) << "pooled under its bar type";
    EXPECT_NE(small->HealthBar.Get(), nullptr);
    EXPECT_NE(small->BackHealthBar.Get(), nullptr);
    EXPECT_NE(small->HealthBar.Get(), small->BackHealthBar.Get());
    EXPECT_EQ(HealthBarTemplates::Load(HealthBarType::Small), small) << "read once";
    EntityHealthBar* smallest = HealthBarTemplates::Load(HealthBarType::Smallest);
    ASSERT_NE(smallest, nullptr);
    EXPECT_EQ(smallest->UniqueId(), static_cast<int>(HealthBarType::Smallest));
    EXPECT_TRUE(Platform::LogSink::Entries().empty());

    // The level's template cache reaches the bundle through the game's loader.
    HealthBarUtil::Setup();
    EntityHealthBar* got = nullptr;
    // The callback has to run inside the call, since no engine step lies between it and the check
    // of got.
    HealthBarUtil::GetPrefabFromType(HealthBarType::Small, [&got](EntityHealthBar* bar) { got = bar; });
    EXPECT_EQ(got, small);

    // The kept instance goes with its scene; the next level gets a new one, not a dangling one.
    HealthBarUtil::Release();
    // From here on small points to a destroyed object and must not be used. HealthBarTemplates is
    // not released, so Load itself has to notice that its kept instance is gone.
    Platform::Engine::Reset();
    EntityHealthBar* again = HealthBarTemplates::Load(HealthBarType::Small);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->HealthBar.Get(), nullptr);
}

TEST_F(HealthBarTemplatesTest, MissingPathsAndAClosedBundleAreErrors) {
    EXPECT_EQ(HealthBarTemplates::Load(HealthBarType::None), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("no template path"));
    CVAssetManager::HealthBarsBundle.reset();
    // Dropping kept templates as well forces the next Load to go to the bundle, so the closed
    // bundle cannot be hidden by an instance read earlier.
    HealthBarTemplates::Release();
    EXPECT_EQ(HealthBarTemplates::Load(HealthBarType::Small), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains("bundle is not open"));
}

TEST_F(HealthBarTemplatesTest, EveryBarTypeHasATemplateWithTheParts) {
    struct Row {
        HealthBarType type;
        int id;
        bool icon;
        bool name;
    } rows[] = {
        {HealthBarType::Boss, 0, false, false},
        {HealthBarType::Smallest, 1, false, false},
        {HealthBarType::Small, 2, false, false},
        {HealthBarType::IconMedium, 3, true, false},
        {HealthBarType::IconAlliedMedium, 4, true, false},
        {HealthBarType::IconAlliedMediumNamed, 5, true, true},
        {HealthBarType::IconLarge, 6, true, false},
        {HealthBarType::IconLargeGolden, 7, true, false},
        {HealthBarType::IconLargeGoldenNamed, 8, true, true},
    };
    // The ids are written out as numbers, so renumbering the enum fails here even if the code
    // stays consistent with itself.
    for (const Row& row : rows) {
        EntityHealthBar* bar = HealthBarTemplates::Load(row.type);
        ASSERT_NE(bar, nullptr) << row.id;
        EXPECT_EQ(bar->UniqueId(), row.id);
        EXPECT_NE(bar->HealthBar.Get(), nullptr) << row.id;
        EXPECT_NE(bar->BackHealthBar.Get(), nullptr) << row.id;
        EXPECT_NE(bar->Container.Get(), nullptr) << row.id;
        // Compared both ways: an icon on a row that expects none, such as Small, fails just like a
        // missing one on IconLarge.
        EXPECT_EQ(bar->Icon.Get() != nullptr, row.icon) << row.id;
        EXPECT_EQ(bar->Name.Get() != nullptr, row.name) << row.id;
    }
    EXPECT_TRUE(Platform::LogSink::Entries().empty());
}

}  // namespace
