#pragma once

#include <initializer_list>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "support/EngineFixture.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/InterfaceTutorialScriptItem.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace TestSupport {

// What every interface tutorial's test sets up: a tutorial manager made current, a script on an
// inactive root with a highlight panel and its steps, activated once its fields are set, and the
// frames to its step. `Base` is the engine fixture the test needs besides (a request pipeline, a
// level's units).
template <class Base = EngineFixture>
class TutorialScriptFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        Corvane::Tutorials::TutorialManager::Current = &manager;
    }
    void TearDown() override {
        manager.Release();
        Corvane::Tutorials::TutorialManager::Current = nullptr;
        Base::TearDown();
    }

    // The script with `steps` empty steps under a root named `root`; `prepare` sets its fields
    // (indexes, arrows made with `Child`) before it wakes.
    template <class Script, class Prepare>
    Script* MakeScript(const char* root, int steps, Prepare prepare) {
        Platform::GameObject* object = Platform::GameObject::Create(root);
        Platform::GameObject* highlight = Platform::GameObject::Create("Highlight");
        highlight->GetTransform().SetParent(&object->GetTransform());
        object->SetActive(false);
        auto* script = object->template AddComponent<Script>();
        script->Items = std::vector<Corvane::Tutorials::InterfaceTutorialScriptItem>(static_cast<std::size_t>(steps));
        script->HighlightPanel = highlight;
        prepare(*script, *object);
        object->SetActive(true);
        return script;
    }
    template <class Script>
    Script* MakeScript(const char* root, int steps) {
        return MakeScript<Script>(root, steps, [](Script&, Platform::GameObject&) {});
    }
    // An object of the template, inactive, as its arrows are authored.
    static Platform::GameObject* InactiveChild(Platform::GameObject& root, const char* name) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->GetTransform().SetParent(&root.GetTransform());
        object->SetActive(false);
        return object;
    }

    static void Wait(float seconds) { EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / EngineFixture::DefaultDt)); }
    // Started past its first delay, then pressed on to `step` (each press past its cooldown).
    static void To(Corvane::Tutorials::InterfaceTutorialScript* script, int step) {
        if (script->GetCurrentStep() < 0) {
            script->RunTutorial();
            Wait(script->InitialTutorialDelay + 1.0f);
        }
        while (script->GetCurrentStep() >= 0 && script->GetCurrentStep() < step && !script->Finished()) {
            script->NextStep(0.2f);
            Wait(1.0f);
        }
    }

    // The lair tutorials' opening: the boss button lifted, moved on by the lair's switch to the boss's
    // screen alone (announced by its start, or by its end only when `byItsEnd`), then a reading step
    // which the boss screen's own switches leave where it is and its next button moves on.
    static void ExpectTheBossButtonThenAReadingStep(Corvane::Tutorials::InterfaceTutorialScript* script, Corvane::UI::CVUIState& lair,
                                                    Corvane::UI::CVUIState& bossScreen, bool byItsEnd) {
        using Corvane::UI::CVUIPanelType;
        To(script, 1);
        ASSERT_EQ(script->GetCurrentStep(), 1);
        EXPECT_EQ(Platform::GameObject::Find("BossButton")->GetTransform().Parent(), &script->HighlightPanel->GetTransform());
        lair.OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, CVUIPanelType::LairCraft);
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), 1) << "a switch elsewhere keeps the step";
        if (byItsEnd) {
            lair.OnSwitchingOutSubstateFinish.Call(CVUIPanelType::None, CVUIPanelType::LairBoss);
        } else {
            lair.OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::LairBoss);
        }
        Wait(1.0f);
        ASSERT_EQ(script->GetCurrentStep(), 2);
        EXPECT_NE(Platform::GameObject::Find("BossButton")->GetTransform().Parent(), &script->HighlightPanel->GetTransform())
            << "the button is given back";
        for (CVUIPanelType type : {CVUIPanelType::LairBossInventory, CVUIPanelType::LairBossClassSkills}) {
            bossScreen.OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, type);
            bossScreen.OnSwitchingOutSubstateFinish.Call(CVUIPanelType::None, type);
        }
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), 2) << "the boss screen's switches are no step of this one";
        script->NextStep(0.2f);
        Wait(1.0f);
        EXPECT_EQ(script->GetCurrentStep(), 3);
    }

    Corvane::Tutorials::TutorialManager manager;
};

}  // namespace TestSupport
