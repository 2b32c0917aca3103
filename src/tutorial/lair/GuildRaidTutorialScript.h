#pragma once

#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/GuildRaidTutorialReferences.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace Corvane::Tutorials {

// The guild raid tutorial on the guild screen: the ranking and the donation tickets read, then the
// lifted guild raid button, whose switch opens the guild raid screen; the finish records it.
class GuildRaidTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "GuildRaid_v1";
    static constexpr std::string_view MissingReferences =
        "Guild Raid Tutorial References were not found! They should already be on the scene!";

    int RankingInxed = 1;
    int DonationTicketIndice = 2;
    int OpenRaidIndex = 3;

    void SubStateChanged(UI::CVUIPanelType current, UI::CVUIPanelType next);

    GuildRaidTutorialReferences* References() const { return _references.Get(); }
    UI::CVUIState* ListenedState() const { return _parentState.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    void StopListening();

    Platform::ObjectRef<GuildRaidTutorialReferences> _references;
    Platform::ObjectRef<UI::CVUIState> _parentState;
    bool _onSubStateChanged = false;
};

}  // namespace Corvane::Tutorials
