/*
 * Shows a page dot as active or inactive by switching its two images in opposite directions.
 */
#include "ui/widgets/NewsIndicator.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::UI {

void NewsIndicator::SetIndicator(bool active) {
    // The images are checked separately, so a dot with just one still switches it.
    if (Platform::GameObject* image = ActiveImage.Get()) image->SetActive(active);
    if (Platform::GameObject* image = DisabledImage.Get()) image->SetActive(!active);
}

void NewsIndicator::RemapReferences(const Platform::CloneMap& map) {
    ActiveImage = map.Map(ActiveImage);
    DisabledImage = map.Map(DisabledImage);
}

}  // namespace Corvane::UI
