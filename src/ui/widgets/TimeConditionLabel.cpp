/*
 * Looks the label component up once in Awake and keeps a reference to it.
 */
#include "ui/widgets/TimeConditionLabel.h"

#include "platform/engine/GameObject.h"

namespace Corvane::UI {

void TimeConditionLabel::Awake() {
    Label = GetGameObject()->GetComponent<Platform::UI::Label>();
}

}  // namespace Corvane::UI
