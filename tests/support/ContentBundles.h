#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/assets/CVAssetManager.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/NetworkConfiguration.h"

namespace TestSupport {

// The configuration bundles opened as the start-up opens them, read from the content folder: the
// holder's network configuration names no asset server.
inline ::testing::AssertionResult OpenContentBundles(Corvane::Utils::ConfigAssetHolder& holder) {
    if (auto network = holder.Get<Corvane::Network::NetworkConfiguration>()) network->AssetBundleDevServerBaseUrl.clear();
    std::string error;
    if (!Corvane::Assets::CVAssetManager::OpenConfigurationBundles(&error)) return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess();
}

}  // namespace TestSupport
