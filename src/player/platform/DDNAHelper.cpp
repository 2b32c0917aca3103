/*
 * Records each gameplay event as a named hook with its arguments joined into one text. Each public
 * function turns its arguments into strings through the Text overloads and passes them to Hook,
 * which hands the result to AnalyticsService::RecordHook. The values carry no labels, so their
 * order in the call is the only thing that tells them apart. No function here looks at the server
 * configuration or keeps state; CVAnalytics::SetUserId calls Init before its own server check.
 */
#include "player/platform/DDNAHelper.h"

#include <initializer_list>
#include <string>
#include <type_traits>

#include "items/catalogues/EquipmentConfig.h"
#include "platform/services/AnalyticsService.h"
#include "platform/text/Format.h"

namespace Corvane::Analytics {
namespace {

// Without this overload a bool would be promoted to int and recorded as 1 or 0. A bare string
// literal would also land here, since a pointer converts to bool ahead of std::string, so texts
// have to be passed as std::string.
std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(int value) { return std::to_string(value); }
std::string Text(float value) { return Platform::Format::Shortest(value); }
std::string Text(const std::string& value) { return value; }
// Enums are recorded by number, an enumerator of value 3 as "3", so renumbering one changes the
// meaning of what is recorded. A scoped enum has no implicit conversion to int and would not
// compile without this template.
template <typename E>
requires std::is_enum_v<E> std::string Text(E value) { return std::to_string(static_cast<long long>(value)); }

// Joins the arguments in order: "12", "3" and "true" become "12, 3, true". Without arguments the
// hook is recorded with an empty text.
void Hook(const char* name, std::initializer_list<std::string> arguments = {}) {
    std::string joined;
    for (const std::string& argument : arguments) {
        // The test is on the text so far, not on the position, so an empty first argument adds no
        // comma: "" and "2" give "2".
        if (!joined.empty()) joined += ", ";
        joined += argument;
    }
    Platform::AnalyticsService::RecordHook(name, std::move(joined));
}

}  // namespace

// The hook name is a literal of its own, here and below, so renaming a function does not rename
// what is recorded.
void DDNAHelper::Init(const std::string& userId) { Hook("Init", {Text(userId)}); }
void DDNAHelper::LevelStarted(const Units::Items::HiredBossInformation* hiredBoss) {
    // Only the presence of a hired boss is recorded. The pointer is never followed, so null is a
    // normal value and means none.
    Hook("LevelStarted", {Text(hiredBoss != nullptr)});
}
void DDNAHelper::LevelStartedPowerUp(POCO::PowerUpType powerUp) { Hook("LevelStartedPowerUp", {Text(powerUp)}); }
void DDNAHelper::LevelFailed() { Hook("LevelFailed"); }
void DDNAHelper::LevelRevive(DDNALevelReviveMethod method) { Hook("LevelRevive", {Text(method)}); }
void DDNAHelper::LevelCompleted() { Hook("LevelCompleted"); }
void DDNAHelper::OptionalObjectiveCompleted(int objective) { Hook("OptionalObjectiveCompleted", {Text(objective)}); }
void DDNAHelper::DoubleLoot() { Hook("DoubleLoot"); }
void DDNAHelper::ReplayLevel() { Hook("ReplayLevel"); }
void DDNAHelper::RetryLevel() { Hook("RetryLevel"); }
void DDNAHelper::QuitLevel() { Hook("QuitLevel"); }
void DDNAHelper::RaidLevel(int times) { Hook("RaidLevel", {Text(times)}); }
void DDNAHelper::DrinkPotion() { Hook("DrinkPotion"); }
void DDNAHelper::GuildRequest(DDNAGuildRequestEventType type) { Hook("GuildRequest", {Text(type)}); }
void DDNAHelper::GuildFragmentRequest(const Units::Items::EquipmentConfig* equipment, int quantity, bool completed) {
    // A missing equipment is recorded as id 0, which keeps the other two values in their places:
    // "0, 3, true" for a completed request of three.
    Hook("GuildFragmentRequest", {Text(equipment != nullptr ? equipment->Id : 0), Text(quantity), Text(completed)});
}
void DDNAHelper::GuildPromote(POCO::Guild::GuildPrivilege privilege) { Hook("GuildPromote", {Text(privilege)}); }
void DDNAHelper::GuildDemote(POCO::Guild::GuildPrivilege privilege) { Hook("GuildDemote", {Text(privilege)}); }
void DDNAHelper::GuildCreate() { Hook("GuildCreate"); }
void DDNAHelper::GuildDeleted() { Hook("GuildDeleted"); }
void DDNAHelper::GuildInvite(DDNAGuildInviteStatus status) { Hook("GuildInvite", {Text(status)}); }
// The source is a plain int and is recorded as given, with no check of its range; the same holds
// for InspectGuild.
void DDNAHelper::JoinGuild(int inspectSource) { Hook("JoinGuild", {Text(inspectSource)}); }
void DDNAHelper::GuildUpdateBasicInfo() { Hook("GuildUpdateBasicInfo"); }
void DDNAHelper::LeaveGuild() { Hook("LeaveGuild"); }
void DDNAHelper::GuildMessage() { Hook("GuildMessage"); }
void DDNAHelper::GuildMessageOfTheDay() { Hook("GuildMessageOfTheDay"); }
void DDNAHelper::InspectGuild(const std::string& guildId, int inspectSource) {
    // The guild id is put first and unchanged, the source second.
    Hook("InspectGuild", {Text(guildId), Text(inspectSource)});
}
void DDNAHelper::AchievementCollected(int id) { Hook("AchievementCollected", {Text(id)}); }
void DDNAHelper::DailyQuestCollected(int id) { Hook("DailyQuestCollected", {Text(id)}); }
void DDNAHelper::DailyLoginRewardCollected(int day) { Hook("DailyLoginRewardCollected", {Text(day)}); }
void DDNAHelper::BossSlotUnlocked(int slot) { Hook("BossSlotUnlocked", {Text(slot)}); }
void DDNAHelper::BossCreated(POCO::UnitClassNew unitClass, Units::UnitRace race) {
    Hook("BossCreated", {Text(unitClass), Text(race)});
}
void DDNAHelper::BossDeleted(POCO::UnitClassNew unitClass, Units::UnitRace race, int level) {
    // Keeps class and race in the order of BossCreated and adds the level last, so the first two
    // values of both hooks can be read alike.
    Hook("BossDeleted", {Text(unitClass), Text(race), Text(level)});
}
void DDNAHelper::BossExpandInventory(int upgrades, CurrencyType currency, int price) {
    // The currency stands between two plain numbers: 2 upgrades for 50 of currency 1 are recorded
    // as "2, 1, 50".
    Hook("BossExpandInventory", {Text(upgrades), Text(currency), Text(price)});
}
void DDNAHelper::BossChangedName() { Hook("BossChangedName"); }
void DDNAHelper::RefillEnergy() { Hook("RefillEnergy"); }
void DDNAHelper::SkillUnlocked(const std::string& skill, bool active) {
    // Mixes the two forms: the skill as its text, the flag as "true" or "false".
    Hook("SkillUnlocked", {Text(skill), Text(active)});
}
void DDNAHelper::SwitchSkill(int tier) { Hook("SwitchSkill", {Text(tier)}); }
void DDNAHelper::Reset() { Hook("Reset"); }
void DDNAHelper::Craft(int id) { Hook("Craft", {Text(id)}); }
void DDNAHelper::CraftMineral(Minerals::MineralType mineral) { Hook("CraftMineral", {Text(mineral)}); }
void DDNAHelper::ActionAfterCraft(bool equipped) { Hook("ActionAfterCraft", {Text(equipped)}); }
void DDNAHelper::MineralAdded() { Hook("MineralAdded"); }
void DDNAHelper::MineralRemoved() { Hook("MineralRemoved"); }
void DDNAHelper::FriendRequest(DDNAFriendRequestStatus status, DDNAFriendAddedSource source) {
    // Both values are enums and appear as bare numbers, status first; swapping them would go
    // unnoticed in the record.
    Hook("FriendRequest", {Text(status), Text(source)});
}
void DDNAHelper::FriendRemoved() { Hook("FriendRemoved"); }
void DDNAHelper::BuyBooster(const std::string& booster, int count, CurrencyType currency, int price) {
    // Shares its layout with BuyConsumable: item, count, currency, price. The price is recorded as
    // passed, not multiplied by the count.
    Hook("BuyBooster", {Text(booster), Text(count), Text(currency), Text(price)});
}
void DDNAHelper::BuyConsumable(const std::string& consumable, int count, CurrencyType currency, int price) {
    Hook("BuyConsumable", {Text(consumable), Text(count), Text(currency), Text(price)});
}
void DDNAHelper::UpdateFacebookAccount(DDNAUpdateFacebookIdResult result, bool hadFacebookId) {
    // The result is a number and the flag a word, as in "1, true".
    Hook("UpdateFacebookAccount", {Text(result), Text(hadFacebookId)});
}
void DDNAHelper::FacebookAppInvite(DDNAFacebookAppInviteStatus status) { Hook("FacebookAppInvite", {Text(status)}); }
void DDNAHelper::FacebookLogout() { Hook("FacebookLogout"); }
void DDNAHelper::Error(const std::string& error) { Hook("Error", {Text(error)}); }
void DDNAHelper::TutorialStarted(DDNATutorialName tutorial) { Hook("TutorialStarted", {Text(tutorial)}); }
void DDNAHelper::TutorialFinished(DDNATutorialName tutorial, float duration) {
    // The duration is written by Format::Shortest as it was passed, with no unit added.
    Hook("TutorialFinished", {Text(tutorial), Text(duration)});
}
void DDNAHelper::TutorialStep(DDNATutorialName tutorial, int step) {
    Hook("TutorialStep", {Text(tutorial), Text(step)});
}
void DDNAHelper::Video(DDNAVideoSource source, DDNAVideoStatus status) { Hook("Video", {Text(source), Text(status)}); }
void DDNAHelper::BossForHireFeedback() { Hook("BossForHireFeedback"); }
void DDNAHelper::BossForHireInspected() { Hook("BossForHireInspected"); }
void DDNAHelper::MusicChanged(bool on) { Hook("MusicChanged", {Text(on)}); }
void DDNAHelper::SFXChanged(bool on) { Hook("SFXChanged", {Text(on)}); }
void DDNAHelper::MailBoxCollected() { Hook("MailBoxCollected"); }
void DDNAHelper::MailBoxDeleted() { Hook("MailBoxDeleted"); }
void DDNAHelper::CurrencySink(CurrencyType currency, int amount) {
    // Direction is told by the hook name alone: CurrencySink and CurrencySource record the same
    // two values, and the amount keeps the sign it was given.
    Hook("CurrencySink", {Text(currency), Text(amount)});
}
void DDNAHelper::CurrencySource(CurrencyType currency, int amount) {
    Hook("CurrencySource", {Text(currency), Text(amount)});
}
void DDNAHelper::RecipeProgression(bool completed) { Hook("RecipeProgression", {Text(completed)}); }
void DDNAHelper::DownloadAssetBundleOption(int profile) { Hook("DownloadAssetBundleOption", {Text(profile)}); }
void DDNAHelper::DownloadAssetBundleOptionChanged(int profile) {
    // Records only the profile passed in, not the one it replaces.
    Hook("DownloadAssetBundleOptionChanged", {Text(profile)});
}
// Called with false as well as true, it records a hook either way, so the argument has to be read
// to tell the two outcomes apart.
void DDNAHelper::SkippableCutsceneSkiped(bool skipped) { Hook("SkippableCutsceneSkiped", {Text(skipped)}); }
void DDNAHelper::PushNotificationReceived() { Hook("PushNotificationReceived"); }

}  // namespace Corvane::Analytics
