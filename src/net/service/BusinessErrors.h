#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Network::Service {

// The server's business errors. The server numbers them 0 to 216; the values without a name here
// are still business errors and travel as their number.
enum class BusinessErrors : std::int32_t {
    GuildPlayerTryingToCreateGuildNameTooLong = 47,
    GuildPlayerTryingToUpdateGuildNameTooLong = 48,
    GuildPlayerTryingToCreateGuildDescriptionTooLong = 49,
    GuildPlayerTryingToUpdateGuildDescriptionTooLong = 50,
    GuildPlayerTryingToInvitePlayerThatHasAlreadyBeenInvitedToGuild = 88,
    GuildPlayerTryingToCreateGuildWithInvalidCountry = 109,
    GuildPlayerTryingToUpdateGuildWithInvalidCountry = 110,
    GuildPlayerTryingToCreateGuildWithInvalidAvatar = 111,
    GuildPlayerTryingToUpdateGuildWithInvalidAvatar = 112,
    GuildPlayerTryingToCreateGuildWithInvalidLevelRequirement = 113,
    GuildPlayerTryingToUpdateGuildWithInvalidLevelRequirement = 114,
    GuildPlayerTryingToJoinGuildWithLevelLowerThanRequired = 123,
    GuildPlayerTryingToCreateRequestToJoinGuildWithLevelLowerThanRequired = 125,
    InvalidOffer = 141,
    OfferAlreadyBought = 142,
    AchievementAlreadyCollected = 144,
    InvalidFeedbackMessage = 149,
    FeedbackMessageMaxLength = 150,
    ServerOnMaintenance = 152,
    ExistingPlayer = 162,
    FacebookAccountAlreadyLinked = 176,
    InvalidLevelRequirement = 194,
    OfferUnavailable = 195,
};

inline constexpr std::int32_t FirstBusinessError = 0;
inline constexpr std::int32_t LastBusinessError = 216;

// Whether the number is one of the server's business errors.
constexpr bool IsBusinessError(std::int64_t number) {
    return number >= FirstBusinessError && number <= LastBusinessError;
}

// The member's name, or nothing for a value without one.
std::optional<std::string_view> NameOf(BusinessErrors error);
// The name, or the number for a value without a name.
std::string ToString(BusinessErrors error);

// Reads a server error text: a decimal number (sign and surrounding white space allowed) that is a
// business error, or the exact name of one. `error` is AchievementAlreadyCollected unless the text
// names a business error.
bool TryGetBusinessError(std::string_view errorString, BusinessErrors& error);

}  // namespace Corvane::Network::Service
