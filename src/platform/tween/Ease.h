#pragma once

namespace Platform::Tweening {

// Easing curves of the tween library. Unset means "the library's default" (OutQuad).
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class EaseFunctions {
public:
    static constexpr Ease DefaultEase = Ease::OutQuad;

    // Eased progress of a linear progress t in [0, 1]. Every curve maps 0 to 0 and 1 to 1; the
    // elastic and back curves overshoot in between.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Platform::Tweening
