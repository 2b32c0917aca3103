#include "ui/widgets/NewsIndicator.h"

namespace Corvane::UI {

void NewsIndicator::SetIndicator(bool active) {
    if (Platform::GameObject* image = ActiveImage.Get()) image->SetActive(active);
    if (Platform::GameObject* image = DisabledImage.Get()) image->SetActive(!active);
}

}  // namespace Corvane::UI
