#pragma once

#include <string>

namespace Corvane::UI {

// Where a popup kind's template comes from: the asset (Path) in its bundle (BundlePath).
struct PopupTemplateSettings {
    std::string Path;
    std::string BundlePath;
};

}  // namespace Corvane::UI
