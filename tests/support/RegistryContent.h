#pragma once

#include "support/TempContent.h"

#include <string_view>
#include <vector>

namespace TestSupport {

// One configuration asset the registry loads: its bundle folder and asset name.
struct RegistryAssetFile {
    std::string_view Bundle;
    std::string_view Name;
};

// Every asset the registry's stages load, in the folders of their bundles.
const std::vector<RegistryAssetFile>& RegistryAssetFiles();

// Writes every registry asset (small, valid) and opens the configuration bundles on them.
void WriteRegistryContent(const TempContent& content);

}  // namespace TestSupport
