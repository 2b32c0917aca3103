#pragma once

#include "ui/IInspectedPlayer.h"

namespace Corvane::UI {

class GenericConfirmationPopup;

// What the popup handler hands the inspect popup of another player's profile right after it started
// opening: the server's answer about that player (the popup is made only once it came), from which
// screen, the guild popup that was on top when the answer came (none when that was no guild popup),
// and which of that player's bosses to show first (0: the player's own choice). The social screens'
// popup implements it beside its popup base.
class IInspectPopup {
public:
    enum class SourceInpect { BossForHire = 0, Friends = 1, Guild = 2, GuildRanking = 3, AccountLink = 4, GlobalRanking = 5 };

    virtual ~IInspectPopup() = default;
    virtual void Setup(const IInspectedPlayer& inspectedPlayer, SourceInpect source, GenericConfirmationPopup* guildPopup,
                       int inspectBossId) = 0;
};

}  // namespace Corvane::UI
