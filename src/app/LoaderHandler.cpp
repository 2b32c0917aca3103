/*
 * Keeps a count of open shows and fades one overlay panel to match it: a show activates the
 * object, and the hide that brings the count to zero fades it out and then deactivates it. Awake
 * must have found the panel first, since Show and Hide do nothing without it.
 */
#include "app/LoaderHandler.h"

#include "core/loop/JobManager.h"
#include "core/registry/AwakeInstances.h"
#include "platform/tasks/Task.h"
#include "platform/ui/WidgetTweens.h"

namespace Corvane::App {

// Asked every frame by the back key's watch.
LoaderHandler* LoaderHandler::Instance() { return Utils::AwakeInstances<LoaderHandler>::Find(); }

void LoaderHandler::Awake() {
    Utils::AwakeInstances<LoaderHandler>::Add(this);
    Platform::GameObject* overlay = LoadingPanelObject.Get();
    if (overlay == nullptr) return;
    _panel = overlay->GetComponentInChildren<Platform::UI::Panel>(true);
    if (auto* p = _panel.Get()) p->Alpha = 0.0f;
    _shows = 0;
    overlay->SetActive(false);
}

void LoaderHandler::OnDestroy() {
    Utils::AwakeInstances<LoaderHandler>::Remove(this);
    _alphaTweener.Kill();
}

// The running fade is killed first, so two tweens never pull the same alpha in opposite
// directions.
void LoaderHandler::FadeTo(float alpha, bool deactivateAtEnd) {
    _alphaTweener.Kill();
    Platform::UI::Panel* panel = _panel.Get();
    if (panel == nullptr) return;
    Platform::ObjectRef<Platform::GameObject> overlay = LoadingPanelObject;
    _alphaTweener = Platform::UI::WidgetTweens::Alpha(panel, alpha, 0.2f);
    _alphaTweener.SetUpdate(true);
    if (deactivateAtEnd) {
        Platform::ObjectRef<LoaderHandler> self(this);
        _alphaTweener.OnComplete([self, overlay] {
            LoaderHandler* h = self.Get();
            // The count is read again when the fade ends, because the object may only be
            // deactivated if nothing is shown by then.
            if (h != nullptr && h->_shows == 0) {
                if (Platform::GameObject* o = overlay.Get()) o->SetActive(false);
            }
        });
    }
}

void LoaderHandler::Show() {
    Platform::GameObject* overlay = LoadingPanelObject.Get();
    if (overlay == nullptr || !_panel) return;
    ++_shows;
    if (!overlay->ActiveSelf()) overlay->SetActive(true);
    FadeTo(1.0f, false);
}

void LoaderHandler::Hide() {
    if (!LoadingPanelObject || !_panel || _shows == 0) return;
    // With three shows the first two hides only lower the count to 2 and 1; the third reaches 0
    // and starts the fade.
    if (--_shows > 0) return;
    FadeTo(0.0f, true);
}

void LoaderHandler::HideAll() {
    if (_shows == 0) return;
    // Leaves one show for Hide to take off, so 3 shows become 1, then 0, with a single fade.
    _shows = 1;
    Hide();
}

namespace {

Platform::Task WaitThenHide(std::function<bool()> finished) {
    while (!finished()) co_yield Platform::WaitForSecondsRealtime{0.01f};
    if (LoaderHandler* h = LoaderHandler::Instance()) h->Hide();
}

}  // namespace

void LoaderHandler::ShowWhile(std::function<bool()> finished) {
    LoaderHandler* handler = Instance();
    // Work that is already finished never raises the overlay, which avoids a flash.
    if (handler == nullptr || finished()) return;
    handler->Show();
    Jobs::JobManager::Instance()->StartCoroutine(WaitThenHide(std::move(finished)));
}

void LoaderHandler::HideNow() {
    if (LoaderHandler* h = Instance()) h->HideAll();
}

}  // namespace Corvane::App
