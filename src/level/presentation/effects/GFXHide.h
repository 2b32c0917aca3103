#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Gfx {

// Stops the line effect object on its object, once, LimitTime seconds after being enabled.
class GFXHide : public Platform::Component {
public:
    float LimitTime = 0.0f;

    void OnEnable() override;
    void Update() override;

private:
    bool _playing = false;
    float _timeStart = 0.0f;
};

}  // namespace Corvane::Gameplay::Gfx
