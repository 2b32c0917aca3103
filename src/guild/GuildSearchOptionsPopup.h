#pragma once

#include <functional>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Guild {

// What the guilds a player is recommended must be: open ones only or any, at most asking the given
// level, of the given country or any. The popup changes the openness, the level and the country (through
// the country popup, which lists the entry for any country); the apply
// button reports the options, a cancel leaves the search as it was. Open goes through the popup
// handler, which sets up nothing of it: Open sets it up on the options it is given.
class GuildSearchOptionsPopup : public UI::GenericConfirmationPopup {
public:
    // The highest least level a guild may ask.
    static constexpr int MaxLevel = 100;

    // Country: a configured country's id; the entry for any country (-1) or none (0) filters none.
    struct Options {
        int Country = -1;
        int MinLevel = 0;
        bool IsOpen = true;
    };

    Platform::ObjectRef<Platform::UI::Label> TypeLabel;
    Platform::ObjectRef<Platform::UI::Label> MinLevelLabel;
    Platform::ObjectRef<Platform::UI::Label> CountryLabel;

    // Opens the popup on `options`; `applied` hears the options chosen when the player applies them.
    static void Open(const Options& options, std::function<void(const Options&)> applied);

    void Setup(const Options& options);
    void ToggleOpen();
    void RaiseMinLevel();
    void LowerMinLevel();
    // The country popup, with the entry for any country; the pick becomes the filter.
    void CountryButton();
    const Options& Chosen() const { return _options; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Show();

    Options _options;
};

}  // namespace Corvane::Guild
