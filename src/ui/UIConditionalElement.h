#pragma once

#include "platform/engine/Component.h"

namespace Corvane::UI {

// An object shown only once its tutorial has been played; decided on its first frame.
class UIConditionalElement : public Platform::Component {
public:
    int Condition = 0;
    void Start() override;
};

}  // namespace Corvane::UI
