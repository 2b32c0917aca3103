#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Tools {

// A scene component kept for the scenes that place it; it does nothing.
class ObjectiveListCreator : public Platform::Component {};

}  // namespace Corvane::Tools
