#pragma once

namespace Corvane::Social {

// The scene template types and click actions of the account-link popups and the inspection popup:
// "AccountLinkPanel", "AccountLinkDevicePanel", "AccountLinkWarning", "AccountLinkButtonPanel",
// "InspectPopup" with its boss rows ("InspectBossItem"), and their buttons' actions ("AccountLinkPanel.LinkDevice", ...). The composition
// root registers them after the interface's own types.
class AccountLinkTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Social
