/*
 * Keeps the stored preference, the bundle system's current profile and the checkboxes in step.
 * Opening sends the current profile through the same method as a tap, so it is written to the
 * preferences even if nothing is tapped. Closing reads the current profile back and reports it, so
 * analytics receive the final choice and not each tap.
 */
#include "social/settings/DownloadProfilePopup.h"

#include "app/localization/LocalizationUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/CVAnalyticsCustomEvents.h"

namespace Corvane::Social::Settings {

namespace {

using Assets::AssetDownloadProfile;

void SetText(const Platform::ObjectRef<Platform::UI::Label>& label, std::string_view key) {
    if (Platform::UI::Label* l = label.Get()) l->SetText(Localization::LocalizationUtil::GetLocalizedText(key));
}

}  // namespace

std::string DownloadProfilePopup::ProfileName(AssetDownloadProfile profile) {
    switch (profile) {
        case AssetDownloadProfile::SmallAndFrequent: return "SmallAndFrequent";
        case AssetDownloadProfile::BigAndInfrequent: return "BigAndInfrequent";
        case AssetDownloadProfile::FullAtStartup: return "FullAtStartup";
    }
    // Reached by a value outside the enumerators: 7 gives "7". Leaving default out of the switch
    // lets compilers warn when an enumerator is added without a name.
    return std::to_string(static_cast<int>(profile));
}

void DownloadProfilePopup::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    FillTexts();
    AdjustInterfaceAndSave(Assets::AssetBundleUtil::DownloadProfile);
}

void DownloadProfilePopup::FillTexts() {
    SetText(SmallAndFrequentLabel, SmallAndFrequentKey);
    SetText(BigAndInfrequentLabel, BigAndInfrequentKey);
    SetText(FullDownloadLabel, FullAtStartupKey);
    SetText(ChangeLaterLabel, ChangeLaterKey);
    // Laid out last, once the labels carry their localised texts.
    if (Platform::UI::Table* table = OptionsTable.Get()) table->Reposition();
}

void DownloadProfilePopup::AdjustInterfaceAndSave(AssetDownloadProfile profile) {
    const int value = static_cast<int>(profile);
    Platform::PlayerPrefs::SetInt(Assets::AssetBundleUtil::DownloadProfileKey, value);
    Assets::AssetBundleUtil::DownloadProfile = profile;
    // Only the mark falls back to the first option: a value of 7 is saved and made current as 7,
    // while box 0 is shown. The range check also keeps a negative value from becoming a huge index
    // in the cast.
    const std::size_t marked = value >= 0 && value <= 2 ? static_cast<std::size_t>(value) : 0;
    // Checkboxes must be listed in the order of the profiles' numeric values, because the value
    // serves as the index: 2 turns the third box on and the others off.
    for (std::size_t i = 0; i < Checkboxes.size(); ++i) {
        if (Platform::GameObject* box = Checkboxes[i].Get()) box->SetActive(i == marked);
    }
}

void DownloadProfilePopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    const std::string profile = ProfileName(Assets::AssetBundleUtil::DownloadProfile);
    using Events = Analytics::CVAnalyticsCustomEvents;
    std::string_view event = Events::DownloadAssetBundleOptionChangedEvent;
    // The flag lives in the preferences, so it outlasts the popup. The first closing finds 0, sets
    // 1 and sends the first-choice event; later closings send the change event, even when the
    // profile is the same.
    if (Platform::PlayerPrefs::GetInt(HasAnalysedDownloadProfileKey, 0) == 0) {
        Platform::PlayerPrefs::SetInt(HasAnalysedDownloadProfileKey, 1);
        event = Events::DownloadAssetBundleOptionEvent;
    }
    Analytics::CVAnalytics::CustomEvent(event, "AssetDownloadProfile", profile, Network::Service::CVAnalyticsEventType::Design, true);
}

// The names must match the messages set on the template's controls. The number sent along is
// ignored.
bool DownloadProfilePopup::ReceiveMessage(std::string_view method, int) {
    if (method == "SetToSmallAndFrequent") {
        SetToSmallAndFrequent();
    } else if (method == "SetToBigAndInfrequent") {
        SetToBigAndInfrequent();
    } else if (method == "SetToFullDownload") {
        SetToFullDownload();
    } else {
        return false;
    }
    return true;
}

void DownloadProfilePopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    SmallAndFrequentLabel = map.Map(SmallAndFrequentLabel);
    BigAndInfrequentLabel = map.Map(BigAndInfrequentLabel);
    FullDownloadLabel = map.Map(FullDownloadLabel);
    ChangeLaterLabel = map.Map(ChangeLaterLabel);
    OptionsTable = map.Map(OptionsTable);
    // Each entry is mapped singly; a clone that kept the old references would switch the
    // original's checkboxes.
    for (auto& box : Checkboxes) box = map.Map(box);
}

}  // namespace Corvane::Social::Settings
