#pragma once

#include "app/localization/LocalizationManagerType.h"
#include "app/localization/LocalizationUtil.h"

namespace Corvane::Localization {

// The language life the components that only restyle a widget share (LocalizeFont, LocalizeInput):
// enabled, they follow the language changes; at each change they refresh at once when the main table
// is loaded, or else wait for a table's load, and refresh then. `Owner` derives from this and has
// `Refresh()`. Which loads end the wait is the owner's: `LeavesOnAnyTable` stops waiting at the first
// load of any kind, otherwise only the main table's load does (a refresh follows each load either way).
//
// Lifetime contract: both subscriptions name this object, so the owner ends them before it goes
// (StopFollowingLanguage on disable, ReleaseLanguage on destroy); no handle to the owner is stored, so
// a clone subscribes as itself.
template <class Owner, bool LeavesOnAnyTable>
class LanguageFollower {
protected:
    // `runFirst`: the handler runs before the subscription is made (a refresh that raises a language
    // change then does not reach this component again).
    void FollowLanguage(bool runFirst) {
        if (runFirst) OnLanguageChanged();
        LocalizationUtil::OnLanguageChanged.Register(LanguageChanged(this, &LanguageFollower::OnLanguageChanged));
        if (!runFirst) OnLanguageChanged();
    }
    void StopFollowingLanguage() {
        LocalizationUtil::OnLanguageChanged.Unregister(LanguageChanged(this, &LanguageFollower::OnLanguageChanged));
    }
    void ReleaseLanguage() {
        LocalizationUtil::OnManagerLoaded.Unregister(TableLoaded(this, &LanguageFollower::OnManagerLoaded));
        StopFollowingLanguage();
    }

private:
    using LanguageChanged = Callback<>::ActionType;
    using TableLoaded = Callback<LocalizationManagerType>::ActionType;

    void OnLanguageChanged() {
        if (LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Main)) {
            static_cast<Owner*>(this)->Refresh();
            return;
        }
        LocalizationUtil::OnManagerLoaded.Unregister(TableLoaded(this, &LanguageFollower::OnManagerLoaded));
        LocalizationUtil::OnManagerLoaded.Register(TableLoaded(this, &LanguageFollower::OnManagerLoaded));
    }
    void OnManagerLoaded(LocalizationManagerType type) {
        if (LeavesOnAnyTable || type == LocalizationManagerType::Main) {
            LocalizationUtil::OnManagerLoaded.Unregister(TableLoaded(this, &LanguageFollower::OnManagerLoaded));
        }
        static_cast<Owner*>(this)->Refresh();
    }
};

}  // namespace Corvane::Localization
