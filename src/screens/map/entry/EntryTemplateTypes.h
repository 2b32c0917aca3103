#pragma once

namespace Corvane::GUI::Entry {

// The component types of the level-entry popups' scene templates: the power-up, boss-for-hire and
// raid confirmation popups with their items, slots and the boss view's parts, and the lucky-charm
// amount popup a replay opens.
class EntryTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::GUI::Entry
