/*
 * Appends the stages that open the VIP screen from the lair, compare its points with the server
 * and go back to the hub. The helpers look up the panel, the programme and the player afresh at
 * each call, so a condition judges the state of that moment. The order matters: the screen is
 * logged once its tiers are listed, and the hub tap comes last because it leaves the screen.
 */
#include "VipRoad.h"

#include <string>

#include "RoadScripts.h"
#include "app/localization/LocalizeLabel.h"
#include "meta/vip/VIPPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "net/records/player/PlayerModel.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RewardItemGui.h"
#include "player/model/Player.h"
#include "ui/CVUIPanelType.h"

using Corvane::UI::CVUIPanelType;
using Corvane::VIP::VIPPanel;

namespace {

// A missing programme or tier list counts as 0, which VipSettled refuses, so an empty panel can't
// pass by matching 0 entries with 0 tiers.
std::size_t ProgrammeTiers() {
    const auto& programme = Corvane::Players::Player::VipProgramme;
    return programme && programme->Tiers ? programme->Tiers->size() : 0;
}

// With 10 tiers in the programme and 7 entries listed this is still false; it holds once the tenth
// is there.
bool VipSettled() {
    const VIPPanel* panel = VIPPanel::Instance();
    return RoadScripts::LairStateSettled(CVUIPanelType::LairVIP) && panel != nullptr && panel->GetGameObject()->ActiveInHierarchy() &&
           ProgrammeTiers() > 0 && panel->Items().size() == ProgrammeTiers();
}

// Missing labels fall back to "none" for the tier and "?" for a number, so the log line can still
// be built from a partly filled panel.
std::string VipShown() {
    const VIPPanel* panel = VIPPanel::Instance();
    if (panel == nullptr) return "no VIP screen";
    const Platform::UI::Label* progress = panel->VipPointsProgressLabel.Get();
    std::string tier = "none";
    if (!panel->VIPTierLabels.empty()) {
        const auto* name = panel->VIPTierLabels.front().Get();
        const Platform::UI::Label* label = name != nullptr ? name->Label.Get() : nullptr;
        if (label != nullptr && !label->Text().empty()) tier = label->Text();
    }
    const auto quantity = [](const Platform::ObjectRef<Corvane::Players::RewardItemGui>& icon) {
        const Corvane::Players::RewardItemGui* gui = icon.Get();
        const Platform::UI::Label* label = gui != nullptr ? gui->QuantityLabel.Get() : nullptr;
        return label != nullptr ? label->Text() : std::string("?");
    };
    return "the VIP screen lists " + std::to_string(panel->Items().size()) + " tiers; the player's tier " + tier + ", points " +
           (progress != nullptr ? progress->Text() : std::string("?")) + "; the tier's daily reward shows " +
           quantity(panel->HardCurrencyReward) + " rubies, " + quantity(panel->SoftCurrencyReward) + " gold and lucky charms " +
           quantity(panel->LuckCharmReward);
}

int PointsShown() {
    const auto* handler = Corvane::Players::PlayerHandler::Instance();
    const auto* player = handler != nullptr ? handler->Player.get() : nullptr;
    return player != nullptr && player->VipData ? player->VipData->VipPoints : 0;
}

}  // namespace

void VipRoad::Add(Road& road) {
    RoadStage open = RoadScripts::Tap("open the VIP screen", "VIPButton", 600, &VipSettled, "the VIP screen to show its tiers");
    // The tap's own condition is copied out first, since the wrapper below replaces open.Done and
    // would otherwise call itself.
    const auto done = open.Done;
    open.Done = [done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        logging->Log().Line("vip", VipShown());
        return true;
    };
    road.Add(std::move(open));
    // The rubies spent on the road each booked VIP points on the device; the server books the same.
    road.Add(RoadScripts::ServerRecordAgrees(
        road, "the server holds the VIP points", "vip", [] { return "the player holds " + std::to_string(PointsShown()) + " VIP points"; },
        [](const POCO::PlayerModel& record) {
            // A record without VIP data counts as 0, as PointsShown does for a player without it.
            // With 120 points here and 100 stored, the message reads "the player holds 120 VIP
            // points, the server 100".
            const int stored = record.VipData ? record.VipData->VipPoints : 0;
            return stored == PointsShown() ? std::string()
                                           : "the player holds " + std::to_string(PointsShown()) + " VIP points, the server " + std::to_string(stored);
        }));
    road.Add(RoadScripts::Tap("back to the hub", "HubButton", 300, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); },
                              "the hub to open again"));
}
