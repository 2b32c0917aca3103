#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The mailbox's parts the mailbox tutorial lifts above its dim, placed with the mailbox beforehand:
// the screen's object (which carries the mailbox panel), the button that opens it and its collect
// button.
class MailboxTutorialReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> MailboxPanel;
    Platform::ObjectRef<Platform::GameObject> MailboxButton;
    Platform::ObjectRef<Platform::GameObject> MailboxCollectButton;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
