#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "Answers.h"
#include "Database.h"
#include "RecordRules.h"
#include "RewardPayments.h"
#include "Router.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/CollectBossForHireReward.h"
#include "net/records/social/CollectMessageTO.h"
#include "net/records/social/DeleteMessageTO.h"

namespace DevServer {

namespace {

// One mail action on one stored player under the edit lock: `edit` changes the loaded record and
// says what to answer, or refuses (409, nothing stored) with its reason.
struct MailOutcome {
    std::string Refusal;
    std::vector<std::uint8_t> Answer;
};

template <class TRequest, class Edit>
void AddMailAction(Router& router, const std::string& action, Edit edit) {
    router.Add("POST", "api/player/" + action, [action, edit](RequestContext& context) {
        auto request = Answers::Read<TRequest>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "the body of " + action + " does not decode as its record");
        const auto editing = context.Db->EditLock();
        const auto stored = context.Db->PlayerById(*request->PlayerId);
        auto player = stored.empty() ? nullptr
                                     : Answers::Read<POCO::PlayerModel>(
                                           std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        MailOutcome outcome = edit(*request, *player, context);
        if (!outcome.Refusal.empty()) return Reply::Text(409, action + ": " + outcome.Refusal);
        if (!context.Db->SavePlayer(*player->Id, Wire::MessagePackSerializer::Serialize(*player, Answers::Resolver()))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(std::move(outcome.Answer));
    });
}

// Takes the message of that id out of the player's mail; null when the player has none.
std::shared_ptr<POCO::Message> TakeMessage(POCO::PlayerModel& player, std::int32_t id) {
    if (!player.Messages) return nullptr;
    auto& messages = *player.Messages;
    const auto it = std::find_if(messages.begin(), messages.end(), [id](const auto& m) { return m && m->Id == id; });
    if (it == messages.end()) return nullptr;
    auto message = *it;
    messages.erase(it);
    return message;
}

// Mail pays into the player; its experience goes to the first boss, as a boss of the player's own.
POCO::BossModel& PaidBoss(POCO::PlayerModel& player, POCO::BossModel& none) {
    if (player.Bosses && !player.Bosses->empty() && player.Bosses->front()) return *player.Bosses->front();
    return none;
}

}  // namespace

// The mailbox's actions: a gift collected (paid, then answered, the message gone), a message without
// a gift deleted, and the hired bosses' earnings collected in gold. A message the player does not
// have, or earnings there are none of, is refused and changes nothing.
void AddMailRoutes(Router& router) {
    AddMailAction<TO::Messages::CollectMessageTO>(
        router, "collect_message", [](const TO::Messages::CollectMessageTO& request, POCO::PlayerModel& player, RequestContext& context) {
            const auto message = TakeMessage(player, request.MessageId);
            if (!message) return MailOutcome{"the player has no message " + std::to_string(request.MessageId), {}};
            POCO::RewardInfo gift = message->Rewards ? RewardPayments::Renumbered(*message->Rewards, player) : POCO::RewardInfo{};
            gift.HasEnoughSpaceForItems = RewardPayments::Fits(gift, player, context.ContentDir);
            POCO::BossModel none;
            if (!RewardPayments::Pay(player, PaidBoss(player, none), gift, context.ContentDir)) {
                return MailOutcome{"the gift would carry an amount past its bound", {}};
            }
            return MailOutcome{{}, Answers::Write(gift, context.Answer)};
        });
    AddMailAction<TO::Messages::DeleteMessageTO>(
        router, "delete_message", [](const TO::Messages::DeleteMessageTO& request, POCO::PlayerModel& player, RequestContext& context) {
            if (!TakeMessage(player, request.MessageId)) {
                return MailOutcome{"the player has no message " + std::to_string(request.MessageId), {}};
            }
            return MailOutcome{{}, Answers::ReturnPackage(context.Answer)};
        });
    AddMailAction<TO::BossForHire::CollectBossForHireReward>(
        router, "collect_boss_for_hire_reward",
        [](const TO::BossForHire::CollectBossForHireReward&, POCO::PlayerModel& player, RequestContext& context) {
            if (!player.HiredBossReward) return MailOutcome{"the player's bosses earned nothing", {}};
            if (!RecordRules::Add(player.SoftCurrency, player.HiredBossReward->Reward)) {
                return MailOutcome{"the earnings would carry the gold past its bound", {}};
            }
            RecordRules::Count(player.SoftCurrencyLifetime, std::max(0, player.HiredBossReward->Reward));
            player.HiredBossReward.reset();
            return MailOutcome{{}, Answers::ReturnPackage(context.Answer)};
        });
}

}  // namespace DevServer
