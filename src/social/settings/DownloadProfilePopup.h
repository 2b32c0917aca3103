#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IMessageReceiver.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Social::Settings {

// The choice of what to download at start-up: three profiles, each taking effect the moment it is
// tapped (stored under "downloadProfile" and made the bundle system's current profile). Its one
// button reports to the opener, which closes it; the closing reports the profile to analytics, the
// first time on the device as the first choice, afterwards as a change. A stored value outside the
// three is kept as it is, shown as the first option and reported as its number. Its option controls
// call the three choices by name (a generic button's message).
class DownloadProfilePopup : public UI::GenericConfirmationPopup, public Platform::IMessageReceiver {
public:
    static constexpr std::string_view HasAnalysedDownloadProfileKey = "hasAnalysedDownloadProfile";
    static constexpr std::string_view SmallAndFrequentKey = "DownloadProfileSmallAndFrequent";
    static constexpr std::string_view BigAndInfrequentKey = "DownloadProfileBigAndInfrequent";
    static constexpr std::string_view FullAtStartupKey = "DownloadProfileFullAtStartup";
    static constexpr std::string_view ChangeLaterKey = "DownloadProfileYouCanChangeLater";

    Platform::ObjectRef<Platform::UI::Label> SmallAndFrequentLabel;
    Platform::ObjectRef<Platform::UI::Label> BigAndInfrequentLabel;
    Platform::ObjectRef<Platform::UI::Label> FullDownloadLabel;
    Platform::ObjectRef<Platform::UI::Label> ChangeLaterLabel;
    Platform::ObjectRef<Platform::UI::Table> OptionsTable;
    std::vector<Platform::ObjectRef<Platform::GameObject>> Checkboxes;

    void StartOpeningPanel() override;
    void StartClosingPanel() override;

    void SetToSmallAndFrequent() { AdjustInterfaceAndSave(Assets::AssetDownloadProfile::SmallAndFrequent); }
    void SetToBigAndInfrequent() { AdjustInterfaceAndSave(Assets::AssetDownloadProfile::BigAndInfrequent); }
    void SetToFullDownload() { AdjustInterfaceAndSave(Assets::AssetDownloadProfile::FullAtStartup); }
    // "SetToSmallAndFrequent", "SetToBigAndInfrequent" or "SetToFullDownload"; false for another name.
    bool ReceiveMessage(std::string_view method, int argument) override;

    // The profile's member name, or its number when it is none of the three.
    static std::string ProfileName(Assets::AssetDownloadProfile profile);

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void AdjustInterfaceAndSave(Assets::AssetDownloadProfile profile);
    void FillTexts();
};

}  // namespace Corvane::Social::Settings
