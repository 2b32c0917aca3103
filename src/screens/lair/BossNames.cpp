/*
 * Checks a wanted name against the player's bosses and shows the popup that refuses a repeated
 * one. The two are separate calls, so the caller decides when to refuse.
 */
#include "screens/lair/BossNames.h"

#include "screens/lair/ILairPopups.h"
#include "ui/IUIContent.h"

namespace Corvane::Lair {

bool BossNames::IsTaken(const Players::Player* player, const std::string& name) {
    if (player == nullptr) return false;
    for (const auto& boss : player->Bosses) {
        // Roster entries may be null, and those hold no name.
        if (boss != nullptr && boss->Name == name) return true;
    }
    return false;
}

void BossNames::ShowRepeated() {
    if (ILairPopups::Current == nullptr) return;
    ILairPopups::Current->OpenSimple(UI::UIContent::TextOrEmpty("BossNamePopupFeedbackInvalidTitle"),
                                     UI::UIContent::TextOrEmpty("BossNamePopupFeedbackRepeated"), "GenericOk",
                                     [](bool) {
                                         // The popup service is looked up again because it may
                                         // have gone before the answer.
                                         if (ILairPopups::Current) ILairPopups::Current->CloseTop();
                                     });
}

}  // namespace Corvane::Lair
