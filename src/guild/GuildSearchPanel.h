#pragma once

#include <memory>
#include <string>
#include <vector>

#include "guild/GuildSearchOptionsPopup.h"
#include "guild/GuildSearchRow.h"
#include "net/records/guild/GuildModelList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "ui/BasePanel.h"

namespace Corvane::Guild {

// The guilds a player in no guild may look through (the state LairSocialFindGuild): as it opens, the
// guilds its search options recommend (open ones, asking at most the player's level at first); the
// search button lists the guilds whose names hold the text typed (the recommended ones again for an
// empty text), the options button changes the options and lists again. Each row opens the guild's
// page, where the player joins. What the server answers is other players' guilds: at most the guild
// rules' count of results is listed (20 without rules), guilds with no id are left out, and their
// names never restyle the interface.
//
// Lifetime: an answer or the options popup's choice reaches the screen only while it exists; a search
// answered after a newer one was sent is dropped, so the list always shows the last search asked.
class GuildSearchPanel : public UI::BasePanel {
public:
    Platform::ObjectRef<Platform::UI::Input> SearchInput;
    Platform::ObjectRef<Platform::UI::Label> ResultsLabel;
    Platform::ObjectRef<Platform::GameObject> RowTemplate;
    Platform::ObjectRef<Platform::GameObject> ResultsGrid;

    void StartOpeningPanel() override;
    // The recommended guilds for the options in force.
    void SearchRecommended();
    void SearchButton();
    void OptionsButton();
    void SetOptions(const GuildSearchOptionsPopup::Options& options);

    const GuildSearchOptionsPopup::Options& Options() const { return _options; }
    bool Loading() const { return _loading; }
    std::vector<GuildSearchRow*> Rows() const;
    // How many results a search lists at the most.
    static int ResultCount();

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Listed(int search, const std::shared_ptr<POCO::Guild::GuildModelList>& list);
    void ClearRows();

    GuildSearchOptionsPopup::Options _options;
    bool _optionsSet = false;
    bool _loading = false;
    int _search = 0;
    std::vector<Platform::ObjectRef<GuildSearchRow>> _rows;
};

}  // namespace Corvane::Guild
