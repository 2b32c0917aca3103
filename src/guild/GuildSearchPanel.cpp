/*
 * Sends a player's guild searches and turns the answers into rows. Opening the panel, new options
 * and an empty text end in the recommended search; a typed text ends in the search by name. A
 * search takes the next number from _search, and its callbacks carry that number into Listed, on
 * success and failure alike. Listed ignores any number but the newest, then replaces the rows and
 * updates the results text.
 */
#include "guild/GuildSearchPanel.h"

#include <algorithm>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/service/GuildService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "core/util/TextFormat.h"

namespace Corvane::Guild {

namespace {

using Network::Service::BusinessErrors;
using Assets::Script::Service::GuildService;

constexpr int DefaultResultCount = 20;

Players::Player* LoadedPlayer() {
    auto* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

// Spaces inside the text stay: "  red fox " has its first letter at 2 and its last at 8, so 7
// characters are kept. Blank text returns early, as npos is no valid start for substr.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

int MaxMembers() {
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    return config ? config->GuildMaxMembers : 0;
}

}  // namespace

int GuildSearchPanel::ResultCount() {
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    return config && config->GuildSearchResultCount > 0 ? config->GuildSearchResultCount : DefaultResultCount;
}

void GuildSearchPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    // The level is filled in only once, so opening the panel again keeps the options last chosen.
    if (!_optionsSet) {
        // A player is first shown the guilds it may join.
        if (const Players::Player* player = LoadedPlayer()) _options.MinLevel = player->ExperienceLevel();
        _optionsSet = true;
    }
    SearchRecommended();
}

void GuildSearchPanel::SearchRecommended() {
    const Players::Player* player = LoadedPlayer();
    // The number goes up before the request is sent, so even an answer that arrives during the
    // call matches.
    const int search = ++_search;
    _loading = true;
    GuildService::Instance()->SearchRecommended(
        player != nullptr ? player->Id : std::string(), _options.Country, _options.MinLevel, _options.IsOpen,
        {this, [this, search](const std::shared_ptr<POCO::Guild::GuildModelList>& list) { Listed(search, list); }},
        {this, [this, search](BusinessErrors) { Listed(search, nullptr); }}, true);
}

void GuildSearchPanel::SearchButton() {
    const std::string name = Trimmed(SearchInput ? SearchInput->Value() : std::string());
    if (name.empty()) {
        SearchRecommended();
        return;
    }
    const int search = ++_search;
    _loading = true;
    GuildService::Instance()->SearchByName(
        name, {this, [this, search](const std::shared_ptr<POCO::Guild::GuildModelList>& list) { Listed(search, list); }},
        {this, [this, search](BusinessErrors) { Listed(search, nullptr); }}, true);
}

void GuildSearchPanel::OptionsButton() {
    Platform::ObjectRef<GuildSearchPanel> self(this);
    GuildSearchOptionsPopup::Open(_options, [self](const GuildSearchOptionsPopup::Options& chosen) {
        if (GuildSearchPanel* panel = self.Get()) panel->SetOptions(chosen);
    });
}

void GuildSearchPanel::SetOptions(const GuildSearchOptionsPopup::Options& options) {
    _options = options;
    // Options set before the first opening must count as set, or StartOpeningPanel would replace
    // their level with the player's.
    _optionsSet = true;
    SearchRecommended();
}

// A failed search arrives as a null list: the old rows go and the no-result text shows.
void GuildSearchPanel::Listed(int search, const std::shared_ptr<POCO::Guild::GuildModelList>& list) {
    // With searches 1 and 2 sent, answer 1 fails this test and _loading stays true until answer 2
    // comes.
    if (search != _search) return;
    _loading = false;
    ClearRows();
    Platform::GameObject* rowTemplate = RowTemplate.Get();
    Platform::GameObject* grid = ResultsGrid.Get() != nullptr ? ResultsGrid.Get() : GetGameObject();
    const int count = ResultCount();
    const int maxMembers = MaxMembers();
    if (rowTemplate != nullptr && list && list->Guilds) {
        for (const auto& guild : *list->Guilds) {
            // Rows made are counted, not guilds read: with a limit of 20 and 23 guilds, 2 of them
            // without an id, 20 rows still appear.
            if (static_cast<int>(_rows.size()) >= count) break;
            if (!guild || !guild->Id || guild->Id->empty()) continue;
            Platform::GameObject* entry = Platform::Object::Instantiate(rowTemplate, &grid->GetTransform());
            auto* row = entry->GetComponent<GuildSearchRow>();
            if (row == nullptr) {
                Platform::Debug::LogError("GuildSearchPanel: the result row template holds no guild row");
                Platform::Object::Destroy(entry);
                // Further copies would come from the same template and fail alike, so the loop
                // ends here.
                break;
            }
            entry->SetActive(true);
            row->Setup(*guild, maxMembers);
            _rows.emplace_back(row);
        }
    }
    if (auto* layout = grid->GetComponent<Platform::UI::Grid>()) layout->Reposition();
    if (Platform::UI::Label* results = ResultsLabel.Get()) {
        using Text = Localization::LocalizationUtil;
        results->SetText(_rows.empty() ? Text::MainText("GuildSearchNoResult")
                                       : Util::TextFormat::Format(Text::MainText("GuildSearchResults"), {std::to_string(_rows.size())}));
    }
}

void GuildSearchPanel::ClearRows() {
    for (const auto& ref : _rows) {
        // The whole row object goes, not just its component; a row already gone is skipped.
        if (GuildSearchRow* row = ref.Get()) Platform::Object::Destroy(row->GetGameObject());
    }
    _rows.clear();
}

std::vector<GuildSearchRow*> GuildSearchPanel::Rows() const {
    std::vector<GuildSearchRow*> rows;
    for (const auto& ref : _rows) {
        if (GuildSearchRow* row = ref.Get()) rows.push_back(row);
    }
    return rows;
}

// A clone points at its own counterparts of the linked fields and starts with no search state. The
// rows are forgotten, not destroyed, and with _optionsSet false the clone's first opening takes
// the player's level again.
void GuildSearchPanel::RemapReferences(const Platform::CloneMap& map) {
    BasePanel::RemapReferences(map);
    SearchInput = map.Map(SearchInput);
    ResultsLabel = map.Map(ResultsLabel);
    RowTemplate = map.Map(RowTemplate);
    ResultsGrid = map.Map(ResultsGrid);
    _rows.clear();
    _options = {};
    _optionsSet = false;
    _loading = false;
    _search = 0;
}

}  // namespace Corvane::Guild
