#include "social/inspect/InspectPopup.h"

#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "net/service/PlayerService.h"
#include "platform/device/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/BossModelExtensionMethods.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "ui/PopupHandler.h"

namespace Corvane::Social {

namespace {

using Text = Localization::LocalizationUtil;
using ::Assets::Scripts::Service::PlayerService;

void SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* go = object.Get()) go->SetActive(active);
}

void ClosePopup(UI::GenericConfirmationPopup* popup) {
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->ClosePopup(popup);
}

}  // namespace

void InspectPopup::Setup(const std::string& inspectPlayerId, SourceInpect source, int inspectBossId) {
    _source = source;
    _preSelectBossId = inspectBossId;
    const bool accountLink = source == SourceInpect::AccountLink;
    if (accountLink) {
        SetActive(FriendButton, false);
        SetActive(GuildButton, false);
    }
    SetActive(ImportButton, accountLink);
    PlayerService* service = PlayerService::Instance();
    if (service == nullptr) return;
    service->Inspect(inspectPlayerId, PlayerService::Answer<POCO::PlayerModel>(this, &InspectPopup::Inspected),
                     PlayerService::Errors(this, [this](Network::Service::BusinessErrors) { InspectFailed(); }));
}

void InspectPopup::Inspected(const std::shared_ptr<POCO::PlayerModel>& player) {
    if (!player) return;
    _inspectedPlayer = player;
    // Another player's name: it cannot restyle the interface.
    if (auto* name = PlayerNameLabel.Get()) name->SetPlayerText(player->Name.value_or(std::string()));
    if (auto* line = PlayerLevelGuildLabel.Get()) {
        const std::string level = std::to_string(Players::Player::CalculateExperiencelevel(player->Experience));
        const bool inGuild = player->Guild && player->Guild->GuildName && !player->Guild->GuildName->empty();
        const std::string guild =
            inGuild ? Text::MainText("InspectPlayerPopupGuild") + *player->Guild->GuildName : Text::MainText("InspectPlayerPopupNoGuild");
        line->SetPlayerText(Util::TextFormat::Format(Text::MainText("InspectPlayerPopupLevel"), {level, guild}));
    }
    _preSelectBoss = 0;
    PopulateBossList();
    SelectBoss(_preSelectBoss, true);
}

std::vector<InspectBossItem*> InspectPopup::BossItems() const {
    std::vector<InspectBossItem*> rows;
    for (const auto& row : _bossItems) {
        if (InspectBossItem* item = row.Get()) rows.push_back(item);
    }
    return rows;
}

void InspectPopup::PopulateBossList() {
    if (!_inspectedPlayer) return;
    UnregisterToBossItemEvents();
    for (auto it = _bossItems.rbegin(); it != _bossItems.rend(); ++it) {
        if (InspectBossItem* item = it->Get()) Platform::Object::Destroy(item->GetGameObject());
    }
    _bossItems.clear();
    _selectedBossIndex = -1;
    std::vector<std::shared_ptr<POCO::BossModel>> bosses;
    if (_inspectedPlayer->Bosses) {
        for (const auto& boss : *_inspectedPlayer->Bosses) {
            // A deleted boss is listed only when it is the one asked for.
            if (boss == nullptr || (boss->Deleted && boss->Id != _preSelectBossId)) continue;
            if (bosses.size() == MaxBosses) break;
            bosses.push_back(boss);
        }
    }
    SetActive(NoBossLabel, bosses.empty());
    Platform::GameObject* rowTemplate = BossItemTemplate.Get();
    Platform::UI::Grid* grid = BossListGrid.Get();
    if (rowTemplate == nullptr || grid == nullptr) return;
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        Platform::GameObject* copy = Platform::Object::Instantiate(rowTemplate, &grid->GetGameObject()->GetTransform());
        copy->SetActive(true);
        auto* item = copy->GetComponent<InspectBossItem>();
        if (item == nullptr) continue;
        const auto index = static_cast<std::int32_t>(_bossItems.size());
        item->Setup(Players::BossModelExtensionMethods::GetBossInformation(*bosses[i], false), index);
        if (bosses[i]->Id == _preSelectBossId) _preSelectBoss = index;
        _bossItems.emplace_back(item);
    }
    grid->Reposition();
    RegisterToBossItemEvents();
}

void InspectPopup::SelectBoss(std::int32_t bossIndex, bool forceUpdate) {
    const auto rows = static_cast<std::int32_t>(_bossItems.size());
    if (bossIndex >= rows || bossIndex < 0) {
        _selectedBossIndex = -1;
        return;
    }
    if (bossIndex == _selectedBossIndex && !forceUpdate) return;
    if (_selectedBossIndex >= 0 && _selectedBossIndex < rows) {
        if (InspectBossItem* previous = _bossItems[static_cast<std::size_t>(_selectedBossIndex)].Get()) previous->UnmarkAsSelected();
    }
    _selectedBossIndex = bossIndex;
    if (InspectBossItem* row = _bossItems[static_cast<std::size_t>(bossIndex)].Get()) row->MarkAsSelected();
}

void InspectPopup::RegisterToBossItemEvents() {
    for (InspectBossItem* item : BossItems()) item->OnSelectBoss.Register({this, &InspectPopup::SelectBoss});
}

void InspectPopup::UnregisterToBossItemEvents() {
    for (InspectBossItem* item : BossItems()) item->OnSelectBoss.Unregister({this, &InspectPopup::SelectBoss});
}

void InspectPopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    UnregisterToBossItemEvents();
}

void InspectPopup::InspectFailed() {
    ClosePopup(this);
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
        popups->OpenSimplePopup([](bool, UI::GenericConfirmationPopup* popup) { ClosePopup(popup); },
                                Text::MainText("InspectPlayerErrorPopupTitle"), Text::MainText("InspectPlayerErrorPopupDescription"),
                                Text::MainText("GenericOk"));
    }
}

void InspectPopup::ImportPlayerButton() {
    // Nothing to import before the profile came, and one transfer per popup.
    if (!social || !_inspectedPlayer || _importing) return;
    _importing = true;
    Analytics::CVAnalytics::CustomEvent("Account Link - General", "ImportPlayer", std::string_view(), Network::Service::CVAnalyticsEventType::Design, true);
    social->TransferAccount(_inspectedPlayer->Id.value_or(std::string()),
                            Network::Service::RequestCallback<>(this, &InspectPopup::TransferAccountResult));
}

void InspectPopup::TransferAccountResult() {
    ClosePopup(this);
    if (UI::GenericConfirmationPopup* parent = parentPopup.Get()) ClosePopup(parent);
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler != nullptr && (!handler->Player || handler->Player->Id.empty())) {
        // First start: the imported account is this device's player now.
        handler->PlayerCreated();
        return;
    }
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
        // Both texts are literal: the notice must read the same before any text table is trusted.
        popups->OpenSimplePopup(
            [](bool, UI::GenericConfirmationPopup* popup) {
                ClosePopup(popup);
                Platform::Application::Quit();
            },
            "Restart Game", "Restart Game", Text::MainText("GenericOk"));
    }
}

void InspectPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    PlayerNameLabel = map.Map(PlayerNameLabel);
    PlayerLevelGuildLabel = map.Map(PlayerLevelGuildLabel);
    FriendButton = map.Map(FriendButton);
    GuildButton = map.Map(GuildButton);
    ImportButton = map.Map(ImportButton);
    BossListGrid = map.Map(BossListGrid);
    BossItemTemplate = map.Map(BossItemTemplate);
    NoBossLabel = map.Map(NoBossLabel);
    _bossItems.clear();
    _selectedBossIndex = -1;
    _preSelectBoss = 0;
    parentPopup = {};
    social.reset();
    _inspectedPlayer.reset();
    _importing = false;
}

}  // namespace Corvane::Social
