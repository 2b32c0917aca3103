#include "social/mail/MailBoxScreenLayout.h"

#include "ui/LairScreenTemplate.h"

namespace Corvane::Social {

MailBoxPanel* MailBoxScreenLayout::Build(Platform::Transform* parent) {
    Platform::GameObject* screen = UI::LairScreenTemplate::Place(Template, parent);
    auto* panel = screen != nullptr ? screen->GetComponent<MailBoxPanel>() : nullptr;
    // The gifts fly to their targets at an even pace.
    if (panel != nullptr) panel->GFXCurve = [](float t) { return t; };
    return panel;
}

}  // namespace Corvane::Social
