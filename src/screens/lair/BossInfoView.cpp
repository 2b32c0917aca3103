/*
 * Turns a roster slot into the texts and sprite names of the information box. For starts from the
 * defaults of a slot without a boss and then fills one of three cases: locked, created or empty.
 * It reads the boss and keeps no pointer to it.
 */
#include "screens/lair/BossInfoView.h"

#include "core/util/TextFormat.h"

namespace Corvane::Lair {

namespace {
const char* ClassName(Units::UnitClassNew unitClass) {
    switch (unitClass) {
        case Units::UnitClassNew::Warrior: return "Warrior";
        case Units::UnitClassNew::Archer: return "Archer";
        case Units::UnitClassNew::Mage: return "Mage";
        default: return "All";
    }
}
}  // namespace

bool BossInfoView::IsCreated(const Units::Items::BossInformation* boss) {
    // An entry without a race counts as empty, even though the record exists.
    return boss != nullptr && boss->UnitType.Race != Units::UnitRace::None;
}

BossInfoView BossInfoView::For(const Units::Items::BossInformation* boss, bool isLocked) {
    BossInfoView view;
    view.Level = "00";
    view.ClassSprite = "Class-All";
    // Tested first, so a locked slot shows the purchase texts even if a boss is passed with it.
    if (isLocked) {
        view.NameKey = "CharacterSelectionBaseLocketSlotBoss";
        view.TitleKey = "CharacterSelectionBaseBuySlotBoss";
        view.ButtonKey = "CharacterSelectionBaseBuySlotButton";
    } else if (IsCreated(boss)) {
        view.Level = std::to_string(boss->ClampedExperienceLevel());
        // A created boss fills Name and leaves NameKey empty, since its name is shown as written.
        view.Name = boss->Name;
        view.TitleKey = boss->Title;
        view.ButtonKey = "GenericSelect";
        // An archer gives "Class-Archer"; a class without its own name falls back to "Class-All".
        view.ClassSprite = std::string("Class-") + ClassName(boss->UnitType.Class);
        // Rank 0 has no badge and leaves BadgeSprite empty; rank 3 gives "Prestige-Rank-3".
        view.BadgeShown = boss->Rank > 0;
        if (view.BadgeShown) {
            view.BadgeSprite = Util::TextFormat::Format("Prestige-Rank-{0}", {std::to_string(boss->Rank)});
        }
    } else {
        view.NameKey = "CharacterSelectionBaseEmptySlotBoss";
        view.TitleKey = "CharacterSelectionBaseCreateNewBoss";
        view.ButtonKey = "CharacterSelectionBaseCreateBossButton";
    }
    return view;
}

}  // namespace Corvane::Lair
