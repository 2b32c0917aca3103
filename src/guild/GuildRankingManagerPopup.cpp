/*
 * Requests the first page of the raid ranking on each enable and rebuilds the rows from the
 * answer. Retrieve sends the request; Show runs when the answer arrives and removes the earlier
 * rows before cloning the template for each guild. Rows are kept as object references, so a row
 * destroyed elsewhere drops out of Rows instead of dangling.
 */
#include "guild/GuildRankingManagerPopup.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/service/GuildService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"

namespace Corvane::Guild {

namespace {

constexpr int DefaultPageSize = 10;

}  // namespace

void GuildRankingManagerPopup::OnEnable() {
    UI::GenericConfirmationPopup::OnEnable();
    Retrieve();
}

int GuildRankingManagerPopup::PageSize() const {
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    // A missing configuration or a size of 0 or below gives the default, so the result is at least
    // 1 and Show can cast it to an unsigned size.
    return config && config->GuildRankingPageSize > 0 ? config->GuildRankingPageSize : DefaultPageSize;
}

void GuildRankingManagerPopup::Retrieve() {
    auto* service = Assets::Script::Service::GuildService::Instance();
    if (service == nullptr) return;
    service->RetrieveGuildRaidRanking(
        1, PageSize(), true,
        {this,
         [this](const std::shared_ptr<POCO::Guild::GuildModelList>& answer) {
             // An answer without a list counts as an empty ranking and clears the rows, while a
             // business error leaves them as they were.
             Show(answer && answer->Guilds ? *answer->Guilds : std::vector<std::shared_ptr<POCO::Guild::GuildModel>>{});
         }},
        [](Network::Service::BusinessErrors) {}, false);
}

void GuildRankingManagerPopup::Show(const std::vector<std::shared_ptr<POCO::Guild::GuildModel>>& guilds) {
    for (const auto& ref : _rows) {
        if (GuildRankingItem* row = ref.Get()) Platform::Object::Destroy(row->GetGameObject());
    }
    _rows.clear();
    Platform::GameObject* rowTemplate = RowTemplate.Get();
    if (rowTemplate == nullptr) return;
    std::vector<std::shared_ptr<POCO::Guild::GuildModel>> ranked;
    for (const auto& guild : guilds) {
        // Null entries go first, because the sort below dereferences each one.
        if (guild) ranked.push_back(guild);
    }
    // Sorting before the cut keeps the best places: 3, 1, 2 with a page of 2 leaves 1 and 2.
    // Guilds with equal places keep the answer's order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a->CurrentRankingPosition < b->CurrentRankingPosition; });
    if (ranked.size() > static_cast<std::size_t>(PageSize())) ranked.resize(static_cast<std::size_t>(PageSize()));
    // Without a grid the rows go directly under the popup's own object.
    Platform::GameObject* holder = RankingGrid.Get() != nullptr ? RankingGrid.Get() : GetGameObject();
    for (const auto& guild : ranked) {
        Platform::GameObject* entry = Platform::Object::Instantiate(rowTemplate, &holder->GetTransform());
        auto* row = entry->GetComponent<GuildRankingItem>();
        if (row == nullptr) {
            Platform::Debug::LogError("GuildRankingManagerPopup: the row template holds no GuildRankingItem");
            Platform::Object::Destroy(entry);
            // Further clones of the same template would lack the component too, so the listing
            // ends here.
            return;
        }
        entry->SetActive(true);
        row->Setup(*guild);
        _rows.emplace_back(row);
    }
    if (auto* layout = holder->GetComponent<Platform::UI::Grid>()) layout->Reposition();
}

std::vector<GuildRankingItem*> GuildRankingManagerPopup::Rows() const {
    std::vector<GuildRankingItem*> rows;
    for (const auto& ref : _rows) {
        if (GuildRankingItem* row = ref.Get()) rows.push_back(row);
    }
    return rows;
}

void GuildRankingManagerPopup::RemapReferences(const Platform::CloneMap& map) {
    UI::GenericConfirmationPopup::RemapReferences(map);
    RowTemplate = map.Map(RowTemplate);
    RankingGrid = map.Map(RankingGrid);
    // The copy must not hold the source's rows, or its next Show would destroy them.
    _rows.clear();
}

}  // namespace Corvane::Guild
