#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/Alias.h"
#include "net/NetworkConfiguration.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/helpers/PlaythroughConfigurationAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/engine/Engine.h"

namespace TestSupport {

// The configuration bundles opened as the start-up opens them, read from the content folder: the
// holder's network configuration names no asset server.
inline ::testing::AssertionResult OpenContentBundles(Corvane::Utils::ConfigAssetHolder& holder) {
    if (auto network = holder.Get<Corvane::Network::NetworkConfiguration>()) network->AssetBundleDevServerBaseUrl.clear();
    std::string error;
    if (!Corvane::Assets::CVAssetManager::OpenConfigurationBundles(&error)) return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess();
}

// The installed game's holder with the shipped content, as the start-up leaves it: its authored
// assets loaded and the configuration bundles opened.
inline ::testing::AssertionResult LoadShippedContent(Corvane::Utils::ConfigAssetHolder* holder) {
    if (holder == nullptr) return ::testing::AssertionFailure() << "the game installs no configuration holder";
    if (!holder->LoadAuthored()) return ::testing::AssertionFailure() << "the holder's authored assets do not load";
    return OpenContentBundles(*holder);
}

// The playthroughs as the game configures them from its bundles once the player is loaded (the world
// map makes its maps from them).
inline ::testing::AssertionResult ConfigureShippedPlaythroughs(Corvane::Utils::ConfigAssetHolder& holder) {
    if (auto opened = OpenContentBundles(holder); !opened) return opened;
    Corvane::Util::Alias::Cache<Corvane::Players::PlaythroughConfigurationAsset>();
    const auto asset = Corvane::Util::Alias::Get<Corvane::Players::PlaythroughConfigurationAsset>();
    if (!asset) return ::testing::AssertionFailure() << "the playthroughs load from the essential bundle";
    Corvane::Players::PlaythroughClientUtil::Configure(asset.get());
    return ::testing::AssertionSuccess();
}

// The bundle system as the boot starts it, over the content folder's manifest and bundle table (the
// holder set aside meanwhile, so that no network configuration names an asset server): a level's
// loads through the asset manager, its bosses' skill clips among them, then arrive as in the game.
// Corvane::Assets::AssetBundleUtil::Release() in the tear-down lets it go.
inline ::testing::AssertionResult StartTheBundleSystemOverContent() {
    using Corvane::Assets::AssetBundleUtil;
    const Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder> configured = Corvane::Util::Alias::Holder;
    Corvane::Util::Alias::Holder = nullptr;
    AssetBundleUtil::LoadedAssetBundleTableCorrectly = false;
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
    for (int i = 0; i < 20 && !AssetBundleUtil::LoadedAssetBundleTableCorrectly; ++i) Platform::Engine::Step(1.0f / 60.0f);
    Corvane::Util::Alias::Holder = configured;
    if (!AssetBundleUtil::LoadedAssetBundleTableCorrectly) return ::testing::AssertionFailure() << "the content's bundle table did not load";
    return ::testing::AssertionSuccess();
}

}  // namespace TestSupport
