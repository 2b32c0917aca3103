#pragma once

#include <string>

namespace Corvane::UI {

// What the popup handler hands the guild popup when it opens: which guild, and where it was opened
// from (the guild popup's own numbering). The guild client's popup implements it beside its popup base.
class IInspectGuildPopup {
public:
    virtual ~IInspectGuildPopup() = default;
    virtual void Setup(const std::string& guildId, int source) = 0;
};

}  // namespace Corvane::UI
