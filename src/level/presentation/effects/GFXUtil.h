#pragma once

namespace Corvane::Gameplay::Gfx {

// Timing helpers of the effect runtime: the seconds.frames notation in which effect and animation
// delays are authored, and the guards every effect applies to speeds and pass lengths.
class GFXUtil {
public:
    // Whole seconds, plus frames at 30 frames per second written as hundredths: 1.15 is 1 s and 15
    // frames, 1.5 s; 0.45 is 1.5 s (the frame part may exceed 29); 2.0 is 2 s. Below 1 (negative
    // values too) it is value / 30 x 100. NaN reads 0; an infinite value stays infinite.
    static float ConvertAnimationToRegularTime(float animTime);

    // A simulation speed that can divide: zero, negative and NaN speeds play at 1.
    static float SafeSpeed(float speed);

    // Elapsed fraction of a pass; a pass of zero (or NaN) length is complete at once.
    static float Rate(float elapsed, float duration);
};

}  // namespace Corvane::Gameplay::Gfx
