/*
 * Works out a widget's colour from its rest colour and a state tint: a rest red of 0.8 under a
 * tint red of 0.25 gives 0.8 x 0.5 = 0.4.
 */
#include "ui/ButtonTint.h"

#include "core/util/ExtensionMethods.h"

namespace Corvane::UI {

Platform::Color ButtonTint::Apply(const Platform::Color& rest, const Platform::Color& tint, bool overrideColors) {
    if (overrideColors) return tint;
    const Platform::Color c =
        Utils::ExtensionMethods::Clamp(Platform::Color(tint.r * 2.0f, tint.g * 2.0f, tint.b * 2.0f, tint.a * 2.0f));
    return Platform::Color(rest.r * c.r, rest.g * c.g, rest.b * c.b, rest.a);
}

}  // namespace Corvane::UI
