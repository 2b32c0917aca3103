/*
 * Sets its object active or inactive from the tutorial progress, or leaves it alone when there is
 * none.
 */
#include "ui/UIConditionalElement.h"

#include "platform/engine/GameObject.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::UI {

void UIConditionalElement::Start() {
    if (ITutorialProgress* progress = ITutorialProgress::Current) GetGameObject()->SetActive(progress->HasBeenPlayed(Condition));
}

}  // namespace Corvane::UI
