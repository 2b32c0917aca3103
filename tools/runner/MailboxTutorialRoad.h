#pragma once

#include "Road.h"

// The mailbox tutorial, played by touch from the lair's hub: the social hub, whose mailbox button
// runs the tutorial while it has not been played, the lifted mailbox button, the tutorial's message
// (the server's, precompiled id 500) and the tutorial's collect control, whose finish
// ("finish_mail_tutorial") collects the message on the server; then back to the lair's hub.
class MailboxTutorialRoad {
public:
    static void Add(Road& road);
};
