#pragma once

namespace Corvane::Game {

// The one place that names what the game installs into the generic machinery below it: every
// configuration asset and manager of the registry, every authored slot of the asset holder, every
// pool kind and pool slot, the hooks the core and the pools read of the layers above them, and the
// kill-reward handler, and the component types scene templates may name. The runner, the development tools and the tests that need the whole game call
// Install before anything else; nothing registers itself from a global constructor.
class CompositionRoot {
public:
    // Installs everything once per run; later calls do nothing.
    static void Install();
    // Forgets every registration and hook (tests that install their own); Install works again after.
    static void Uninstall();
    static bool IsInstalled() { return _installed; }
    // The level presentation behind the rules' presentation interfaces (again after a test's fake).
    static void InstallPresentation();
    static void UninstallPresentation();
    // The interface's side of the player's services (popups, upkeep, pictures, atlases, events, back key).
    static void InstallPlayerServices();
    static void UninstallPlayerServices();
    // The component types and click actions of the interface's screens: the widget toolkit's and the
    // interface's own, the texts', the lair's screens' (social, achievements, VIP, the screens'
    // effects), the badges' and the account links'. Installing calls it; a test that places one of the
    // lair's screens without the whole game calls it too, so both read one list.
    static void RegisterInterfaceTemplateTypes();

private:
    static void InstallRegistry();
    static void InstallHolder();
    static void InstallPools();
    static void InstallHooks();
    static void InstallTemplateTypes();
    static void InstallGuild();
    static void InstallMetaRules();
    // The seams whose subsystems are not built yet answer their defaults through named placeholders.
    static void InstallPlaceholders();
    static void InstallEventsAndVip();
    static void InstallScenes();
    static void InstallSocial();
    static void InstallOffersAndNews();
    static void InstallSettings();
    static void InstallMailbox();
    static void InstallAchievements();
    static void InstallDailyScreens();
    static void InstallGoldShop();
    static void InstallShop();
    static void InstallAccounts();
    static void InstallRequestServices();
    static void InstallRankedLevels();
    static void InstallBadges();
    static void InstallLevelPowerUps();
    static void InstallMultiplayer();
    static void InstallTutorials();

    static inline bool _installed = false;
};

}  // namespace Corvane::Game
