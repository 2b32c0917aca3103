#pragma once

#include "ui/BasePanel.h"

namespace Corvane::GUI::Panels {

// The first level's tutorial panel: a plain panel, opened and closed as any other.
class InitialTutorialPanel : public UI::BasePanel {};

}  // namespace Corvane::GUI::Panels
