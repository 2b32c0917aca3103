#include "social/mail/MailBoxScreenLayout.h"

#include <string>

#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"

namespace Corvane::Social {

MailBoxPanel* MailBoxScreenLayout::Build(Platform::Transform* parent) {
    auto loaded = Platform::SceneTemplate::Load(Folder, Template);
    if (!loaded.Asset) {
        Platform::Debug::LogError("the mailbox: " + loaded.Error);
        return nullptr;
    }
    Platform::GameObject* screen = loaded.Asset->Instantiate(parent);
    screen->SetName(Template);
    auto* panel = screen->GetComponent<MailBoxPanel>();
    // The gifts fly to their targets at an even pace.
    panel->GFXCurve = [](float t) { return t; };
    return panel;
}

}  // namespace Corvane::Social
