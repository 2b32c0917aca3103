#include "social/mail/MailBoxScreenLayout.h"

#include "social/SocialScreenTemplate.h"

namespace Corvane::Social {

MailBoxPanel* MailBoxScreenLayout::Build(Platform::Transform* parent) {
    Platform::GameObject* screen = SocialScreenTemplate::Place(Template, parent);
    auto* panel = screen != nullptr ? screen->GetComponent<MailBoxPanel>() : nullptr;
    // The gifts fly to their targets at an even pace.
    if (panel != nullptr) panel->GFXCurve = [](float t) { return t; };
    return panel;
}

}  // namespace Corvane::Social
