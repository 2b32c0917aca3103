#pragma once

#include "platform/engine/Component.h"

namespace Platform::UI {

// What makes an object touchable (the collider of a widget). A finger reaches an object only
// through an enabled touch area on it that is active in the hierarchy.
class TouchArea : public Component {};

}  // namespace Platform::UI
