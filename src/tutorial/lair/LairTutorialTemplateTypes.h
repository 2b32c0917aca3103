#pragma once

namespace Corvane::Tutorials {

// The lair's interface tutorials for templates: the shared speaker and next button, each tutorial's
// script (in its template of "tutorials/interfaces") and each references holder (on its screen).
class LairTutorialTemplateTypes {
public:
    static void Register();

private:
    static void RegisterShop();
    static void RegisterPowerUps();
    static void RegisterOptionalObjectives();
    static void RegisterMailbox();
    static void RegisterGuild();
    static void RegisterInventory();
    static void RegisterCrafting();
    static void RegisterRaid();
};

}  // namespace Corvane::Tutorials
