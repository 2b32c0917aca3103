/*
 * Translates business errors between enum values and text through one table of names. Going out, a
 * value without a row becomes its decimal number; coming in, a text is tried as a number first and
 * as a name second. A value from 0 to 216 therefore survives the trip through ToString and back
 * through TryGetBusinessError.
 */
#include "net/service/BusinessErrors.h"

#include <array>
#include <utility>

#include "platform/text/Parse.h"

namespace Corvane::Network::Service {

namespace {

using Entry = std::pair<BusinessErrors, std::string_view>;

// #name turns the token itself into the text, so an enumerator and its string cannot drift apart.
#define TF_BUSINESS_ERROR(name) Entry{BusinessErrors::name, #name}
// The array size is deduced from the rows. An enumerator added without a row still converts, but
// only as a number.
constexpr std::array Names{
    TF_BUSINESS_ERROR(GuildPlayerTryingToCreateGuildNameTooLong),
    TF_BUSINESS_ERROR(GuildPlayerTryingToUpdateGuildNameTooLong),
    TF_BUSINESS_ERROR(GuildPlayerTryingToCreateGuildDescriptionTooLong),
    TF_BUSINESS_ERROR(GuildPlayerTryingToUpdateGuildDescriptionTooLong),
    TF_BUSINESS_ERROR(GuildPlayerTryingToInvitePlayerThatHasAlreadyBeenInvitedToGuild),
    TF_BUSINESS_ERROR(GuildPlayerTryingToCreateGuildWithInvalidCountry),
    TF_BUSINESS_ERROR(GuildPlayerTryingToUpdateGuildWithInvalidCountry),
    TF_BUSINESS_ERROR(GuildPlayerTryingToCreateGuildWithInvalidAvatar),
    TF_BUSINESS_ERROR(GuildPlayerTryingToUpdateGuildWithInvalidAvatar),
    TF_BUSINESS_ERROR(GuildPlayerTryingToCreateGuildWithInvalidLevelRequirement),
    TF_BUSINESS_ERROR(GuildPlayerTryingToUpdateGuildWithInvalidLevelRequirement),
    TF_BUSINESS_ERROR(GuildPlayerTryingToJoinGuildWithLevelLowerThanRequired),
    TF_BUSINESS_ERROR(GuildPlayerTryingToCreateRequestToJoinGuildWithLevelLowerThanRequired),
    TF_BUSINESS_ERROR(InvalidOffer),
    TF_BUSINESS_ERROR(OfferAlreadyBought),
    TF_BUSINESS_ERROR(AchievementAlreadyCollected),
    TF_BUSINESS_ERROR(InvalidFeedbackMessage),
    TF_BUSINESS_ERROR(FeedbackMessageMaxLength),
    TF_BUSINESS_ERROR(ServerOnMaintenance),
    TF_BUSINESS_ERROR(ExistingPlayer),
    TF_BUSINESS_ERROR(FacebookAccountAlreadyLinked),
    TF_BUSINESS_ERROR(InvalidLevelRequirement),
    TF_BUSINESS_ERROR(OfferUnavailable),
};
#undef TF_BUSINESS_ERROR

}  // namespace

std::optional<std::string_view> NameOf(BusinessErrors error) {
    for (const auto& [value, name] : Names) {
        if (value == error) {
            // The view points at a string literal, so it stays valid for the whole run.
            return name;
        }
    }
    return std::nullopt;
}

std::string ToString(BusinessErrors error) {
    if (const auto name = NameOf(error)) {
        return std::string(*name);
    }
    return std::to_string(static_cast<std::int32_t>(error));
}

bool TryGetBusinessError(std::string_view errorString, BusinessErrors& error) {
    // Set before parsing, so a failed call leaves this value too; only the return value tells
    // "144" from a failure.
    error = BusinessErrors::AchievementAlreadyCollected;
    if (const auto number = Platform::Parse::TryParseInt(errorString)) {
        // A number in range needs no name: 200 is accepted, 217 is refused. The range is checked
        // before the cast to the enum.
        if (!IsBusinessError(*number)) {
            return false;
        }
        error = static_cast<BusinessErrors>(*number);
        return true;
    }
    for (const auto& [value, name] : Names) {
        if (name == errorString) {
            error = value;
            return true;
        }
    }
    return false;
}

}  // namespace Corvane::Network::Service
