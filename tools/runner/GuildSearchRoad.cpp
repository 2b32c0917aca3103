/*
 * Appends the stages that try out the guild search: its recommendations, its options popup with
 * the country list, a search by name, a guild's page and the refusal of an empty founding form.
 * Small helpers fetch the search panel or the popup on top and return null until it can be used,
 * and the stages share them for goals, button finders and log texts. Logged joins a stage to such
 * a text, which is built right after the goal is met and therefore trusts what the goal has
 * checked. Each stage starts from the screen or popup that the one before left open, down to the
 * return to the lair's hub.
 */
#include "GuildSearchRoad.h"

#include <memory>
#include <string>

#include "RoadScripts.h"
#include "app/localization/LocalizationUtil.h"
#include "guild/GuildCreatePanel.h"
#include "guild/GuildSearchOptionsPopup.h"
#include "guild/GuildSearchPanel.h"
#include "guild/GuildSearchRow.h"
#include "guild/InspectGuildPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "social/inspect/CountrySelectionItem.h"
#include "social/inspect/CountrySelectionPopup.h"
#include "ui/CVUIPanelType.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"

using Corvane::UI::CVUIPanelType;

namespace {

// A part of the seeded guild's name, "Orla's Keep", in another case.
constexpr const char* SearchedGuildPart = "orla";

// The topmost popup if it is a P that has finished animating, otherwise null. A popup of another
// type on top hides a P that lies beneath it, which is how the stages can tell that the country
// list has closed and the options are in front again.
template <class P>
P* GuildSearchTop() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    auto* popup = handler != nullptr ? dynamic_cast<P*>(handler->CurrentPopup()) : nullptr;
    return popup != nullptr && !popup->IsAnimating() ? popup : nullptr;
}

// False while there is no handler, so a missing popup system is not taken for a screen free of
// popups.
bool GuildSearchNoPopup() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    return handler != nullptr && handler->OpenCount() == 0;
}

// The search once it is shown and has listed its last answer.
Corvane::Guild::GuildSearchPanel* ShownGuildSearch() {
    Platform::GameObject* state = Platform::GameObject::Find(Corvane::UI::ToString(CVUIPanelType::LairSocialFindGuild));
    auto* panel = state != nullptr ? state->GetComponent<Corvane::Guild::GuildSearchPanel>() : nullptr;
    // Rows may be replaced while the panel loads, so a loading panel counts as not shown. Callers
    // ask again each time and do not keep the pointer.
    return panel != nullptr && RoadScripts::LairStateSettled(CVUIPanelType::LairSocialFindGuild) && !panel->Loading() ? panel : nullptr;
}

// Three results can be told apart in the log: "no search" when the panel is not ready, "[]" for an
// empty list, and names parted by commas otherwise.
std::string GuildsListed() {
    auto* search = ShownGuildSearch();
    if (search == nullptr) return "no search";
    std::string rows;
    // The separator goes in front of a name only when something is there already: two rows A and B
    // give "A" and then "A, B".
    for (auto* row : search->Rows()) rows += (rows.empty() ? "" : ", ") + row->NameLabel->PlainText();
    return "[" + rows + "]";
}

// IsOpen is a filter, so false widens the search and does not mean closed guilds only. With IsOpen
// false, MinLevel 5 and Country 1 the text is "open and invite-only guilds, asking at most level
// 5, country 1".
std::string Options(const Corvane::Guild::GuildSearchOptionsPopup::Options& options) {
    return std::string(options.IsOpen ? "open guilds only" : "open and invite-only guilds") + ", asking at most level " +
           std::to_string(options.MinLevel) + ", country " + std::to_string(options.Country);
}

// The country the road picks in the search options: France, the first of the shipped list's countries.
constexpr int PickedCountry = 1;

Corvane::Social::CountrySelectionPopup* Countries() {
    // An open popup with no items yet is treated as not ready, so the stage that picks a country
    // has a filled list to look through.
    auto* popup = GuildSearchTop<Corvane::Social::CountrySelectionPopup>();
    return popup != nullptr && !popup->Items().empty() ? popup : nullptr;
}

// A stage's goal, logged once it is met.
RoadStage Logged(Road& road, RoadStage stage, std::function<std::string()> line) {
    // The old goal is copied before it is replaced, since the new Done has to call it and not
    // itself. The line runs at most once per met goal, in the same call, while the goal's objects
    // are still in place.
    auto done = stage.Done;
    stage.Done = [done, line = std::move(line), logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        logging->Log().Line("guild", line());
        return true;
    };
    return stage;
}

}  // namespace

void GuildSearchRoad::Add(Road& road) {
    const auto shownBefore = std::make_shared<std::size_t>(0);
    road.Add(Logged(road,
                    RoadScripts::Tap("open the guild search from the create-guild button", "CreateGuildButton", 600,
                                     [shownBefore] {
                                         auto* search = ShownGuildSearch();
                                         // An empty list does not count as an answer here: the
                                         // stage waits until at least one guild is recommended,
                                         // for up to 600 frames.
                                         if (search == nullptr || search->Rows().empty()) return false;
                                         *shownBefore = search->Rows().size();
                                         return true;
                                     },
                                     "LairSocialFindGuild to be entered and list the recommended guilds"),
                    [] { return "the guild search recommends " + GuildsListed() + " for " + Options(ShownGuildSearch()->Options()); }));

    // The popup's Chosen is what is picked inside it, while the search's Options is what the
    // search works with. The next stages watch the former, and only the stage that applies them
    // looks at the latter.
    road.Add(Logged(road,
                    RoadScripts::Tap("open the search options", "GuildSearchOptionsButton", 300,
                                     [] { return GuildSearchTop<Corvane::Guild::GuildSearchOptionsPopup>() != nullptr; },
                                     "the search options popup to open"),
                    [] { return "the search options show " + Options(GuildSearchTop<Corvane::Guild::GuildSearchOptionsPopup>()->Chosen()); }));
    road.Add(Logged(road,
                    RoadScripts::Tap("widen the search to invite-only guilds", "TypeButton", 120,
                                     [] {
                                         // The choice itself is tested and not the button's label,
                                         // so the goal does not depend on the language. The label
                                         // is only logged.
                                         auto* popup = GuildSearchTop<Corvane::Guild::GuildSearchOptionsPopup>();
                                         return popup != nullptr && !popup->Chosen().IsOpen;
                                     },
                                     "the options to take invite-only guilds"),
                    [] { return "the search options now read '" + GuildSearchTop<Corvane::Guild::GuildSearchOptionsPopup>()->TypeLabel->PlainText() + "'"; }));
    road.Add(Logged(road,
                    RoadScripts::Tap("open the country list of the search options", "CountryButton", 300, [] { return Countries() != nullptr; },
                                     "the country popup to list the countries"),
                    [] {
                        auto* popup = Countries();
                        std::string names;
                        for (const auto& item : popup->Items()) {
                            // An entry may hold no object, so it is tested before its label is
                            // read. Skipped entries leave no stray comma, because the separator
                            // depends on the text gathered so far.
                            if (item.Get() != nullptr) names += (names.empty() ? "" : ", ") + item->CountryLabel->PlainText();
                        }
                        return "the country popup, titled '" + popup->PopupTitle->PlainText() + "', lists " + names;
                    }));
    // The entry is found by its country's id and not by its place or label, so a list in another
    // order or language still leads to the same pick.
    road.Add(Logged(road,
                    RoadScripts::TapFound(
                        "pick France as the search's country", "CountryItem",
                        []() -> Platform::GameObject* {
                            auto* popup = Countries();
                            if (popup == nullptr) return nullptr;
                            for (const auto& item : popup->Items()) {
                                if (item.Get() != nullptr && item->Country().Id == PickedCountry) return item->GetGameObject();
                            }
                            // No match means there is nothing to tap yet, and the finder reports
                            // that as null.
                            return nullptr;
                        },
                        300,
                        [] {
                            // The options popup must be on top again, which it is not while the
                            // country list covers it, and it must hold the picked id.
                            auto* options = GuildSearchTop<Corvane::Guild::GuildSearchOptionsPopup>();
                            return options != nullptr && options->Chosen().Country == PickedCountry;
                        },
                        "the search options to take the country"),
                    [] {
                        return "the search options now take the country '" +
                               GuildSearchTop<Corvane::Guild::GuildSearchOptionsPopup>()->CountryLabel->PlainText() + "'";
                    }));
    road.Add(Logged(road,
                    RoadScripts::Tap("apply the search options", "ApplyButton", 600,
                                     [] {
                                         auto* search = ShownGuildSearch();
                                         // The popup has to be closed, the search has to be done
                                         // loading and its options have to carry the wider filter.
                                         // The last test matters because a search not yet given
                                         // the new options would otherwise pass with its old list.
                                         return GuildSearchNoPopup() && search != nullptr && !search->Options().IsOpen;
                                     },
                                     "the recommended guilds to be listed again for the options"),
                    [] { return "the guild search recommends " + GuildsListed() + " for " + Options(ShownGuildSearch()->Options()); }));

    // The text is typed before the search button is tapped.
    RoadStage byName = RoadScripts::Tap(std::string("search the guilds for '") + SearchedGuildPart + "'", "GuildSearchButton", 600,
                                        [] {
                                            // Exactly one row is wanted. The recommendations may
                                            // hold more, and the stage that opens the page takes
                                            // the first row without looking at its name.
                                            auto* search = ShownGuildSearch();
                                            return search != nullptr && search->Rows().size() == 1;
                                        },
                                        "the one guild of that name to be listed");
    auto begin = byName.Begin;
    // The field is filled first and the tap's own Begin follows. When there is no panel or no
    // field, the returned text says so and the tap is not started.
    byName.Begin = [begin] {
        auto* search = ShownGuildSearch();
        if (search == nullptr || !search->SearchInput) return std::string("no guild search with a text field to type in");
        search->SearchInput->SetValue(SearchedGuildPart);
        return begin();
    };
    road.Add(Logged(road, std::move(byName), [] { return std::string("the search for '") + SearchedGuildPart + "' lists " + GuildsListed(); }));

    // Finding the row through the panel gives the very object that belongs to the first listed
    // guild, and null if the list is empty or reloading.
    road.Add(Logged(road,
                    RoadScripts::TapFound(
                        "open the found guild's page", "GuildSearchRow",
                        []() -> Platform::GameObject* {
                            auto* search = ShownGuildSearch();
                            return search != nullptr && !search->Rows().empty() ? search->Rows()[0]->GetGameObject() : nullptr;
                        },
                        600,
                        [] {
                            // The page can be on top before its guild has arrived, so ShownGuild
                            // is tested too. The log line after it reads the name and member
                            // labels, which need that guild.
                            auto* page = GuildSearchTop<Corvane::Guild::InspectGuildPopup>();
                            return page != nullptr && page->ShownGuild() != nullptr;
                        },
                        "the guild's page to show the guild"),
                    [] {
                        auto* page = GuildSearchTop<Corvane::Guild::InspectGuildPopup>();
                        return "the guild's page, opened from the search (source " + std::to_string(page->Source()) + "), shows " +
                               page->GuildNameLabel->PlainText() + ", " + page->MembersLabel->PlainText();
                    }));
    // The finder waits for the page to stop animating. The goal asks for both no open popup and a
    // settled search, since the next tap goes to a button on the search screen.
    road.Add(RoadScripts::TapFound(
        "close the found guild's page", "CloseButton",
        []() -> Platform::GameObject* {
            auto* page = GuildSearchTop<Corvane::Guild::InspectGuildPopup>();
            return page != nullptr && page->CancelButtonBehaviour ? page->CancelButtonBehaviour->GetGameObject() : nullptr;
        },
        300, [] { return GuildSearchNoPopup() && ShownGuildSearch() != nullptr; }, "the guild search to be on top again"));

    road.Add(RoadScripts::Tap("open the guild's founding from the search", "GuildCreateOpenButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairSocialCreateGuild); },
                              "LairSocialCreateGuild to be entered"));
    // Success here means being turned down: the form is left untouched, and the stage is met when
    // the expected refusal appears.
    RoadStage empty = RoadScripts::Tap("found a guild with an empty form", "CreateGuildConfirmButton", 120,
                                     [] {
                                         // The line is compared with the localized text for the
                                         // key and not with fixed words, so the check holds in
                                         // whichever language is loaded.
                                         const auto* line = Corvane::UI::WarningHandler::Instance();
                                         return line != nullptr &&
                                                line->CurrentText() ==
                                                    Corvane::Localization::LocalizationUtil::MainText("CreateGuildWaningInvalidNameDescription");
                                     },
                                     "the warning line to refuse the form");
    auto refused = empty.Done;
    empty.Done = [refused](std::string& waiting) {
        if (refused(waiting)) return true;
        // While the refusal is awaited, the text now on the warning line is added to the waiting
        // message. If another warning came up instead, a stage that runs out of frames shows which
        // one.
        if (const auto* line = Corvane::UI::WarningHandler::Instance()) waiting += " (the line reads '" + line->CurrentText() + "')";
        return false;
    };
    // The handler is used without a null test because the goal, met just before in the same call,
    // has already found it.
    road.Add(Logged(road, std::move(empty), [] {
        return "the founding is refused on the warning line: '" + Corvane::UI::WarningHandler::Instance()->CurrentText() + "'";
    }));
    // Going back counts only when the search has listed its guilds again, so the last tap does not
    // meet a screen that is still loading.
    road.Add(RoadScripts::Tap("back from the founding to the search", "CreateGuildBackButton", 300, [] { return ShownGuildSearch() != nullptr; },
                              "LairSocialFindGuild to be entered"));
    road.Add(RoadScripts::Tap("back from the search to the lair's home", "GuildSearchBackButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the lair's hub"));
}
