// The mode's inventory on this server: "process_cached_actions" applies a batch of the inventory
// screen's edits in order to the stored mode data (taken whole, or refused with 409 and nothing
// stored), and "buy_multiplayer_coins" sells soul stones for rubies at the shared rate. The prices
// of merges, boxes and sales are the client's own formulas over the content's mode configuration.

#include <string>
#include <vector>

#include "Answers.h"
#include "ContentConfiguration.h"
#include "ModePlayerEdit.h"
#include "MultiplayerInventoryEdits.h"
#include "Router.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/records/shop/BuyCoinsResult.h"
#include "net/records/shop/BuyCoinsTO.h"
#include "net/shared/SharedShopUtil.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/config/MultiplayerUpgradeBoxAsset.h"

namespace DevServer {

namespace {

// Builds the terms anew from the content for each call. Each of the three reads stands alone: an
// asset that cannot be read leaves its own part as constructed (a default configuration, no boxes,
// no classes) while the others are still filled, and the caller is not told which were missing.
MultiplayerInventoryEdits::Terms TermsOf(const std::string& contentDir) {
    MultiplayerInventoryEdits::Terms terms;
    if (const auto config = ContentConfiguration::ReadEssential<Corvane::Multiplayer::MultiplayerConfigAsset>(contentDir, "MultiplayerConfig")) {
        terms.Config = config->MultiplayerConfig;
    }
    if (const auto boxes = ContentConfiguration::Read<Corvane::Multiplayer::MultiplayerUpgradeBoxAsset>(
            contentDir, "bundles/scriptableobjects/misc/UpgradeBoxConfig.json")) {
        terms.Boxes = boxes->upgradeBoxesConfig;
    }
    if (const auto archetypes = ContentConfiguration::ReadEssential<Corvane::Multiplayer::ArchetypeCollectionAsset>(contentDir, "ArchetypeCollection")) {
        // Keyed by id, so the order of the collection does not matter; if two archetypes share an
        // id, the later one's class stays.
        for (const auto& archetype : archetypes->Archetypes) terms.Classes[archetype.Id] = archetype.MinionArchetype;
    }
    return terms;
}

}  // namespace

void AddMultiplayerInventoryRoutes(Router& router) {
    router.Add("POST", "api/multiplayer/process_cached_actions", [](RequestContext& context) {
        auto request = Answers::Read<TO::Multiplayer::CachedActionsTO>(context.Body);
        // The id is optional in the record and is dereferenced below, so a body without one is
        // refused here.
        if (!request || !request->PlayerId) return Reply::Text(400, "process_cached_actions does not decode as its record");
        std::vector<POCO::Multiplayer::CachedAction> actions;
        // An absent list is treated as an empty one: Apply then runs with no edits.
        if (request->Actions) {
            for (const auto& action : *request->Actions) {
                // Entries are pointers and may be null. One null entry refuses the whole request
                // before any player is edited, in keeping with a batch being taken whole or not at
                // all.
                if (!action) return Reply::Text(400, "process_cached_actions holds an empty edit");
                actions.push_back(*action);
            }
        }
        const auto terms = TermsOf(context.ContentDir);
        // The lambda borrows the actions, the terms and the context by reference, so EditPlayer
        // has to run it before this handler returns.
        return EditPlayer(context, "process_cached_actions", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            // Apply's text goes out through the refusal parameter: empty means the batch was
            // applied, anything else is the reason it was not.
            refusal = MultiplayerInventoryEdits::Apply(player, actions, terms);
            return Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer);
        });
    });

    router.Add("POST", "api/multiplayer/buy_multiplayer_coins", [](RequestContext& context) {
        auto request = Answers::Read<TO::Multiplayer::BuyCoinsTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "buy_multiplayer_coins does not decode as its record");
        return EditPlayer(context, "buy_multiplayer_coins", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            // Here too an empty text means the purchase went through. The count asked for is
            // passed on unchecked by this handler, so its limits are those BuyCoins applies.
            refusal = MultiplayerInventoryEdits::BuyCoins(player, request->Coins, TermsOf(context.ContentDir));
            POCO::Multiplayer::BuyCoinsResult result;
            result.CoinsBought = request->Coins;
            // BuyCoins gives back only a refusal text, so the price for the answer is worked out
            // from the requested count with the shared formula.
            result.RubiesPrice = SharedUtil::Multiplayer::SharedShopUtil::SoulStonesToRubies(request->Coins);
            return Answers::Write(result, context.Answer);
        });
    });
}

}  // namespace DevServer
