#include "game/CompositionRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/config/ConfigAssetRows.h"
#include "items/config/ConfigAssetRows.h"
#include "core/loop/DeathManager.h"
#include "core/pools/GlobalPool.h"
#include "core/pools/scene/ScenePool.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "core/util/LocalizedText.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/PoolKinds.h"
#include "level/presentation/PoolKinds.h"
#include "platform/log/LogSink.h"
#include "pvp/config/ConfigAssetRows.h"
#include "support/GameFixture.h"
#include "units/core/Entity.h"

namespace {

using Corvane::Game::CompositionRoot;
using Corvane::Util::Alias;
using Corvane::Utils::ConfigAssetHolder;
using Corvane::Gameplay::Pool::GlobalPool;
using Corvane::Gameplay::Pool::Scene::ScenePool;
using Platform::LogLevel;
using Platform::LogSink;

class CompositionRootTest : public TestSupport::GameFixture {};

TEST_F(CompositionRootTest, InstallingAgainChangesNothing) {
    ASSERT_TRUE(CompositionRoot::IsInstalled());
    CompositionRoot::Install();
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);
    EXPECT_TRUE(Alias::IsRegistered<Corvane::Configuration::UnitConfigurationAsset>());
    EXPECT_TRUE(ScenePool::IsKind<Corvane::Gameplay::Unit::Entity>());
    EXPECT_NE(Corvane::Gameplay::Tasks::DeathManager::KillRewardHandler(), nullptr);
}

// A second registration of a type is refused, with an error that names the type.
TEST_F(CompositionRootTest, ATypeRegisteredTwiceIsAnErrorNamingIt) {
    struct Case {
        const char* what;
        std::function<bool()> registerAgain;
        const char* named;
    };
    const Case cases[] = {
        {"registry asset", [] { return Alias::Register<Corvane::Configuration::UnitConfigurationAsset>(); },
         "Corvane::Configuration::UnitConfigurationAsset is registered twice"},
        {"registry asset with tables", [] { return Alias::Register<Corvane::Multiplayer::MinionsAsset>(); },
         "Corvane::Multiplayer::MinionsAsset is registered twice"},
        {"manager", [] { return Alias::RegisterManager<Corvane::Util::IServerClock>(); },
         "Corvane::Util::IServerClock is registered twice"},
        {"holder slot", [] { return ConfigAssetHolder::RegisterAuthored<Corvane::Level::Slots::Locations>(); },
         "Corvane::Level::Slots::Locations is registered twice"},
        {"scene pool kind", [] { return ScenePool::RegisterKind<Corvane::Gameplay::Unit::Entity>(); },
         "Corvane::Gameplay::Unit::Entity is registered twice"},
        {"global pool slot", [] { return GlobalPool::RegisterSlot<Corvane::Gameplay::Level::Slots::Loot>(); },
         "Corvane::Gameplay::Level::Slots::Loot is registered twice"},
    };
    for (const auto& c : cases) {
        LogSink::Clear();
        EXPECT_FALSE(c.registerAgain()) << c.what;
        EXPECT_TRUE(LogSink::Contains(LogLevel::Error, c.named)) << c.what;
    }
}

TEST_F(CompositionRootTest, UninstallForgetsEveryRegistrationAndInstallRestoresThem) {
    CompositionRoot::Uninstall();
    EXPECT_FALSE(Alias::IsRegistered<Corvane::Configuration::UnitConfigurationAsset>());
    EXPECT_FALSE(ScenePool::IsKind<Corvane::Gameplay::Unit::Entity>());
    EXPECT_EQ(Corvane::Gameplay::Tasks::DeathManager::KillRewardHandler(), nullptr);
    EXPECT_EQ(Corvane::Util::LocalizedText::Get("anything"), "");
    Alias::Cache<Corvane::Configuration::UnitConfigurationAsset>();  // nothing registered: nothing happens
    EXPECT_EQ(LogSink::Entries().size(), 0u);

    CompositionRoot::Install();
    EXPECT_TRUE(Alias::IsRegistered<Corvane::Configuration::UnitConfigurationAsset>());
    EXPECT_TRUE(ScenePool::IsKind<Corvane::Gameplay::Unit::Entity>());
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);
}

}  // namespace
