#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Units::Items {

// The placeholder mesh an attachment point of a boss model shows until a piece is hung on it; its
// enabled flag is whether the placeholder is drawn.
class ModelPlaceholder : public Platform::Component {};

}  // namespace Corvane::Units::Items
