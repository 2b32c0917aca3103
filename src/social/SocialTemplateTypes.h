#pragma once

namespace Corvane::Social {

// Registers the social screens' component types scene templates may name: the social hub and its
// mailbox badge, the friend list's entries and bonus rows, the mailbox with its entries and the news
// board.
class SocialTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Social
