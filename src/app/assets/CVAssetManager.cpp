#include "app/assets/CVAssetManager.h"

#include <memory>

#include "app/LoaderHandler.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/device/Application.h"
#include "ui/PopupHandler.h"

namespace Corvane::Assets {

namespace {

void OpenRetryPopup(const std::string& title, const std::string& text, const std::string& button,
                    std::function<void()> retry) {
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    if (handler == nullptr) {
        Platform::Debug::LogError(title + ": " + text);
        return;
    }
    handler->OpenSimplePopup(
        [retry](bool, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* h = UI::PopupHandler::Instance()) h->ClosePopup(popup);
            if (retry) retry();
        },
        title, text, button, "UIError", nullptr, true, false);
}

void ErrorWrapper(CVAssetBundleDownloadRequestHandler& request) {
    const bool network = AssetBundleUtil::DidRequestHandlerResultedInNetworkError(request);
    auto copy = std::make_shared<CVAssetBundleDownloadRequestHandler>(request);
    CVAssetManager::ShowAssetBundleDownloadError(request.ErrorMessage, network,
                                                 [copy] { CVAssetManager::RetryAssetBundleRequest(*copy); });
}

void AggregatorErrorWrapper(CVAssetBundleDownloadRequestAggregator& aggregator) {
    const bool network = AssetBundleUtil::DidRequestHandlerAggregatorResultedInNetworkError(aggregator);
    auto copy = std::make_shared<CVAssetBundleDownloadRequestAggregator>(aggregator);
    CVAssetManager::ShowAssetBundleDownloadError(aggregator.ErrorMessage, network, [copy] {
        CVAssetManager::RetryAssetBundleRequestAggregator(*copy);
    });
}

// Progress display of a load: the loading overlay while it runs (the bar of large downloads is
// drawn from the same numbers by the state machine's display).
template <class R>
void ShowProgress(const std::shared_ptr<R>& request) {
    if (AssetBundleUtil::GetTotalInternetDownloadSizeInBytes(*request) == 0) return;
    App::LoaderHandler::ShowWhile([request] { return request->IsFinished; });
}

}  // namespace

const std::vector<std::string>& CVAssetManager::MainBundles() {
    static const std::vector<std::string> names{"ingame/healthbars",       "scriptableobjects/essential",
                                                "scriptableobjects/misc",  "multiplayer/scriptableobjects/misc",
                                                "dynamicshop/settings",    "sprites/hints",
                                                "ingame/conditiontrackers", "ingame/objectives",
                                                "tutorials/ingame/assets", "boss/misc"};
    return names;
}

void CVAssetManager::Release() {
    CloseConfigurationBundles();
    HealthBarsBundle.reset();
    FontsBundle.reset();
    LoadedCorrectly = false;
    AssetBundleUtil::Release();
}

Platform::Task CVAssetManager::Setup() {
    co_yield AssetBundleUtil::Init();
    if (!AssetBundleUtil::LoadedManifestCorrectly || !AssetBundleUtil::LoadedAssetBundleTableCorrectly) {
        LoadedCorrectly = false;
        const char* code = !AssetBundleUtil::LoadedManifestCorrectly ? "ELM" : "ELABT";
        Platform::Debug::LogError(std::string("Asset bundles could not be set up; error code ") + code);
        if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) {
            handler->OpenSimplePopup(
                [](bool, UI::GenericConfirmationPopup*) { Platform::Application::Quit(); }, "Connection error!",
                std::string("We couldn't connect to our asset server. Please, restart the game and try again later. "
                            "Error code: ") + code,
                "Quit", "UIError", nullptr, true, false);
        }
        co_return;
    }
    BundleRequest localisation = LoadAssetBundle(std::string(LocalizationBundleName),
                                                 [](LoadedBundle bundle) { LocalizationBundle = bundle; });
    while (!localisation->IsFinished) co_yield nullptr;
    LoadedCorrectly = !localisation->ResultedInError;
}

BundleRequest CVAssetManager::LoadAssetBundle(const std::string& bundleName, BundleAction action) {
    BundleRequest request = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies(bundleName);
    request->Callback.push_back(std::move(action));
    request->ErrorCallback = &ErrorWrapper;
    ShowProgress(request);
    return request;
}

BundleRequest CVAssetManager::LoadAssetBundleWithoutDependencies(const std::string& bundleName, BundleAction action) {
    BundleRequest request = AssetBundleUtil::CreateDownloadRequestForBundleWithoutDependencies(bundleName);
    request->Callback.push_back(std::move(action));
    request->ErrorCallback = &ErrorWrapper;
    AssetBundleUtil::InitDownloadRequest(request);
    ShowProgress(request);
    return request;
}

BundleAggregator CVAssetManager::LoadMultipleBundlesWithDependencies(const std::vector<std::string>& names,
                                                                     BundlesAction action) {
    BundleAggregator aggregator = AssetBundleUtil::CreateMultipleDownloadRequestWithDependencies(names);
    aggregator->Callback.push_back(std::move(action));
    aggregator->ErrorCallback = &AggregatorErrorWrapper;
    ShowProgress(aggregator);
    return aggregator;
}

void CVAssetManager::LoadMultipleBundlesIgnoringBundles(const std::vector<std::string>& names, BundlesAction action) {
    struct Gather {
        std::vector<LoadedBundle> Bundles;
        std::size_t Left = 0;
        BundlesAction Action;
    };
    auto gather = std::make_shared<Gather>();
    gather->Bundles.resize(names.size());
    gather->Left = names.size();
    gather->Action = std::move(action);
    if (names.empty()) {
        // Still from the pump, as every load completes.
        AssetBundleUtil::CreateMultipleDownloadRequestWithDependencies({})->Callback.push_back(
            [gather](const std::vector<LoadedBundle>&) {
                if (gather->Action) gather->Action(gather->Bundles);
            });
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        LoadAssetBundle(names[i], [gather, i](LoadedBundle bundle) {
            gather->Bundles[i] = std::move(bundle);
            if (--gather->Left == 0 && gather->Action) gather->Action(gather->Bundles);
        });
    }
}

void CVAssetManager::SetupMainBundles(std::function<void()> action) {
    LoadMultipleBundlesWithDependencies(MainBundles(), [action](const std::vector<LoadedBundle>& bundles) {
        if (bundles.size() >= 5) {
            HealthBarsBundle = bundles[0];
            EssentialAssetsBundle = bundles[1];
            AssetsMiscBundle = bundles[2];
            AssetsMultiplayerBundle = bundles[3];
            DynamicShopBundle = bundles[4];
        }
        if (action) action();
    });
}

void CVAssetManager::ShowErrorPopup(const std::string& message, const std::string& localisationKey) {
    Platform::Debug::LogError(message);
    App::LoaderHandler::HideNow();
    std::string text = "An unhandled error occurred. Please restart the game.";
    if (LoadedCorrectly) {
        const auto* table = Localization::LocalizationUtil::Main.get();
        if (table != nullptr) {
            if (auto it = table->Data.find(localisationKey); it != table->Data.end()) text = it->second;
        }
    }
    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ShowPreloadErrorPopup(text);
}

void CVAssetManager::ShowAssetBundleDownloadError(const std::string& message, bool networkError,
                                                  std::function<void()> retry) {
    App::LoaderHandler::HideNow();
    if (!networkError) {
        ShowErrorPopup(message, "ErrorLoadingAssetBundle");
        return;
    }
    Platform::Debug::LogWarning(message);
    if (!LoadedCorrectly) {
        OpenRetryPopup("Connection error", "There was an error downloading the necessary asset.", "Retry",
                       std::move(retry));
        return;
    }
    using Localization::LocalizationUtil;
    OpenRetryPopup(LocalizationUtil::GetLocalizedText("GenericErrorPopupTitle"),
                   LocalizationUtil::GetLocalizedText("ErrorInternetConnectionAssetBundle"),
                   LocalizationUtil::GetLocalizedText("GenericRetry"), std::move(retry));
}

void CVAssetManager::RetryAssetBundleRequest(const CVAssetBundleDownloadRequestHandler& request) {
    BundleRequest retry = AssetBundleUtil::CreateDownloadRequestForBundleWithDependencies(request.RequestedAssetBundleName);
    for (const auto& cb : request.Callback) retry->Callback.push_back(cb);
    retry->ErrorCallback = &ErrorWrapper;
}

void CVAssetManager::RetryAssetBundleRequestAggregator(const CVAssetBundleDownloadRequestAggregator& aggregator) {
    std::vector<std::string> names;
    for (const auto& r : aggregator.AllRequests) names.push_back(r->RequestedAssetBundleName);
    BundleAggregator retry = AssetBundleUtil::CreateMultipleDownloadRequestWithDependencies(names);
    for (const auto& cb : aggregator.Callback) retry->Callback.push_back(cb);
    retry->ErrorCallback = &AggregatorErrorWrapper;
}

}  // namespace Corvane::Assets
