#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "platform/assets/AssetBundle.h"

namespace TestSupport {

// The shipped English text table, as the start-up loads it from its bundle (no fonts).
inline void LoadShippedTexts() {
    std::string reason;
    auto bundle = Platform::AssetBundle::Open("localization/english", &reason);
    ASSERT_NE(bundle, nullptr) << reason;
    auto bytes = bundle->ReadBytes(Corvane::Localization::LocalizationUtil::MainDataAssetName);
    ASSERT_TRUE(bytes) << bytes.Error;
    auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
    std::string error;
    ASSERT_TRUE(Corvane::Localization::LocalizationUtil::SetDataFromCompressed(*table, *bytes.Asset, &error)) << error;
    Corvane::Localization::LocalizationUtil::SetLoadedTable(table, {});
}

}  // namespace TestSupport
