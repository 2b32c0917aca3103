#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Corvane::Localization {

// The older localised label, kept so that scenes still naming it load: when created it says it should
// be replaced and shows the main table's text of Key on the label beside it (a key the table lacks
// leaves the label as it was). It follows no language change.
class UILocalizedLabel : public Platform::Component {
public:
    std::string Key;

    void Awake() override;
};

}  // namespace Corvane::Localization
