#include "level/presentation/effects/GFXHide.h"

#include "level/presentation/effects/GFXLineRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Corvane::Gameplay::Gfx {

void GFXHide::OnEnable() {
    _timeStart = Platform::Time::time();
    _playing = true;
}

// The engine layer has no fixed-rate step; the frame step checks the same deadline.
void GFXHide::Update() {
    if (!_playing) return;
    GFXLineRenderer* line = GetGameObject()->GetComponent<GFXLineRenderer>();
    if (line == nullptr) return;
    if (Platform::Time::time() - _timeStart < LimitTime) return;
    _playing = false;
    line->Stop(false);
}

}  // namespace Corvane::Gameplay::Gfx
