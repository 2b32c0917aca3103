#pragma once

#include <vector>

#include "guild/GuildRankingItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Guild {

// The guilds' ranking in the running raid (bundle "popups/guildranking", which the popup handler
// opens with no set-up): as it opens it asks the server for the first page ("retrieve_guild_global_ranking",
// the guild rules' page size, 10 without rules) and lists each guild as a GuildRankingItem, in the
// order of their places, at most the page whatever the answer holds. The answer reaches it only while
// it exists. Opened by the guild screen's ranking button.
class GuildRankingManagerPopup : public UI::GenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::GameObject> RowTemplate;
    Platform::ObjectRef<Platform::GameObject> RankingGrid;

    // Asks for the first page again.
    void Retrieve();
    std::vector<GuildRankingItem*> Rows() const;
    int PageSize() const;

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    void Show(const std::vector<std::shared_ptr<POCO::Guild::GuildModel>>& guilds);

    std::vector<Platform::ObjectRef<GuildRankingItem>> _rows;
};

}  // namespace Corvane::Guild
