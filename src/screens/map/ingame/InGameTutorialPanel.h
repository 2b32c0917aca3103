#pragma once

#include "core/registry/SingletonComponent.h"

namespace Corvane::GUI::Panels {

// Marks the first level's tutorial interface in its scene; it does nothing of its own.
class InGameTutorialPanel : public Utils::SingletonComponent<InGameTutorialPanel> {};

}  // namespace Corvane::GUI::Panels
