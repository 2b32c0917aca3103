#pragma once

#include <string>

#include "app/localization/LocalizeLabel.h"
#include "level/flow/conditions/ILevelCondition.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"

namespace Corvane::GUI {

// One objective outside the level (pause panel, level details, end-of-level screens, special
// events): its text, check box, success and failure icons and rewards. Every holder is optional.
// The widget reads its condition only during the calls; it keeps it for the caller's convenience.
class ObjectiveItemGui : public Platform::Component {
public:
    Gameplay::Level::ILevelCondition* LevelCondition = nullptr;
    Platform::ObjectRef<Platform::UI::Label> Label;
    Platform::ObjectRef<Localization::LocalizeLabel> LabelLocalize;
    Platform::ObjectRef<Platform::UI::Label> RewardLabel;
    Platform::ObjectRef<Platform::GameObject> Toggle;
    Platform::ObjectRef<Platform::GameObject> SuccessIcon;
    Platform::ObjectRef<Platform::GameObject> FailureIcon;
    Platform::ObjectRef<Platform::GameObject> RewardsHolder;
    Platform::ObjectRef<Platform::GameObject> GoldHolder;
    Platform::ObjectRef<Platform::GameObject> XPHolder;
    Platform::ObjectRef<Platform::GameObject> RubyHolder;
    Platform::ObjectRef<Platform::GameObject> EvilnessHolder;
    Platform::ObjectRef<Platform::GameObject> GiftHolder;
    Platform::ObjectRef<Platform::GameObject> GuildRaidPointsHolder;
    Platform::ObjectRef<Platform::GameObject> DonationTicketHolder;
    Platform::ObjectRef<Platform::UI::Label> GoldLabel;
    Platform::ObjectRef<Platform::UI::Label> XPLabel;
    Platform::ObjectRef<Platform::UI::Label> RubyLabel;
    Platform::ObjectRef<Platform::UI::Label> EvilnessLabel;
    Platform::ObjectRef<Platform::UI::Label> GiftLabel;
    Platform::ObjectRef<Platform::UI::Label> GuildRaidPointsLabel;
    Platform::ObjectRef<Platform::UI::Label> DonationTicketsLabel;
    Platform::ObjectRef<Platform::UI::Table> RewardsTable;

    void Setup(Gameplay::Level::ILevelCondition& condition, bool completed);
    void UpdateLevelConditionResult();
    // A title that is a finished text (titleIsText) is shown as it is, otherwise as a text key.
    void Setup(const std::string& title, const std::string& reward, bool hideCheckbox, bool titleIsText = false);
    void Success();
    void Fail();

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void SetColor(const Platform::Color& color);
};

}  // namespace Corvane::GUI
