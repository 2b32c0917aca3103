/*
 * Turns a bonus's stored text keys into display text on demand; the name alone takes an argument,
 * its friend threshold.
 */
#include "player/model/FriendBonus.h"

#include "platform/text/FormatArgument.h"
#include "player/PlayerTexts.h"

namespace Corvane::Players {

std::string FriendBonus::Name() const {
    const Platform::FormatArgument arguments[] = {Platform::FormatArgument::Of(FriendsRequired)};
    return PlayerTexts::Format(NameKey, arguments);
}

std::string FriendBonus::Description() const { return PlayerTexts::Main(DescriptionKey); }

}  // namespace Corvane::Players
