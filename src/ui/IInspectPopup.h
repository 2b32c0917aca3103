#pragma once

#include <string>

namespace Corvane::UI {

class GenericConfirmationPopup;

// What the popup handler hands the inspect popup of another player's profile when it opens: whose
// profile, from which screen, the guild popup it was opened above (none when the popup beneath is no
// guild popup), and which of that player's bosses to show first (0: the player's own choice). The
// social screens' popup implements it beside its popup base.
class IInspectPopup {
public:
    enum class SourceInpect { BossForHire = 0, Friends = 1, Guild = 2, GuildRanking = 3, AccountLink = 4, GlobalRanking = 5 };

    virtual ~IInspectPopup() = default;
    virtual void Setup(const std::string& inspectPlayerId, SourceInpect source, GenericConfirmationPopup* guildPopup,
                       int inspectBossId) = 0;
};

}  // namespace Corvane::UI
