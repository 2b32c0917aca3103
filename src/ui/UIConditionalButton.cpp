/*
 * Asks the tutorial progress on Start whether the button is unlocked, sets the lock sprite to
 * match and disables the button if it is locked. Without a progress object, sprite and button stay
 * as they were laid out.
 */
#include "ui/UIConditionalButton.h"

#include "platform/physics/Collider.h"
#include "platform/ui/Table.h"
#include "ui/ITutorialProgress.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace Corvane::UI {

void UIConditionalButton::Start() {
    ITutorialProgress* progress = ITutorialProgress::Current;
    if (progress == nullptr) return;
    const bool unlocked = Condition == 0 ? progress->HasBeenPlayedMultiplayer(MultiplayerCondition) : progress->HasBeenPlayed(Condition);
    if (unlocked) {
        SetLockedSprite(false);
    } else {
        SetLockedSprite(true);
        CheckTypeAndDisable();
    }
}

void UIConditionalButton::SetLockedSprite(bool state) {
    Platform::GameObject* sprite = LockedSprite.Get();
    if (sprite == nullptr) return;
    auto* table = sprite->GetComponentInParent<Platform::UI::Table>(true);
    sprite->SetActive(state);
    // Runs after SetActive so that the table arranges its children with the sprite's new state.
    if (table != nullptr) table->Reposition();
}

// Only the first match is disabled: the collider is switched off just when neither button type is
// present, so a disabled button keeps its collider as it was.
void UIConditionalButton::CheckTypeAndDisable() {
    if (auto* enhanced = GetGameObject()->GetComponent<UIButtonEnhanced>()) {
        enhanced->DisableBehaviour(false, std::string());
    } else if (auto* passive = GetGameObject()->GetComponent<UIPassiveButtonEnhanced>()) {
        passive->DisableBehaviour(std::string());
    } else if (auto* collider = GetGameObject()->GetComponent<Platform::Collider>()) {
        collider->SetEnabled(false);
    }
}

}  // namespace Corvane::UI
