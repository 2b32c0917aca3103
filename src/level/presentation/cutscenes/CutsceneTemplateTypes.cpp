/*
 * Teaches the component registry how templates fill the cutscene components: each type is
 * registered under a name, with a reader for each field that takes JSON or linked transforms and
 * writes them into the component. Shared template functions register the fields that the handlers
 * have in common and those that the controllers have in common, and single kinds then add their
 * own links. Malformed JSON, an unknown flag or method name, or a handler link without the needed
 * component throws TemplateFieldError, which names the field and, for list items, the index.
 */
#include "level/presentation/cutscenes/CutsceneTemplateTypes.h"

#include <string>
#include <vector>

#include "level/flow/SpawnPoint.h"
#include "level/presentation/cutscenes/Chapter1IntroCutsceneController.h"
#include "level/presentation/cutscenes/Chapter2IntroCutsceneController.h"
#include "level/presentation/cutscenes/CharacterPresentationController.h"
#include "level/presentation/cutscenes/CutsceneController.h"
#include "level/presentation/cutscenes/ICharacterPresentationOverlay.h"
#include "level/presentation/cutscenes/CutsceneCueBinding.h"
#include "level/presentation/cutscenes/ThroneOfDarknessFinalCutsceneController.h"
#include "level/presentation/cutscenes/ThroneOfDarknessIntroCutsceneController.h"
#include "level/presentation/followers/dialogue/DialogueSequenceBasic.h"
#include "platform/camera/Camera.h"
#include "units/core/Entity.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/InitialTutorialCutsceneHandler.h"
#include "level/presentation/cutscenes/InitialTutorialFinalCutsceneController.h"
#include "level/presentation/cutscenes/InitialTutorialIntroCutsceneController.h"
#include "level/presentation/cutscenes/InitialTutorialMiddleCutsceneController.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Cutscenes {

namespace {

using Platform::TemplateFieldError;

// Cutscenes, Sequences and Controllers describe the same entries by index, and each reader calls
// this first, so they can come in any order and differ in length. It never shrinks the list: with
// 2 flag objects and 3 sequences there are 3 entries, and the third keeps its flags at false.
void Grow(CutsceneHandler& handler, std::size_t count) {
    if (handler.Cutscenes.size() < count) handler.Cutscenes.resize(count);
}

// Flags left out keep the value the entry already has, false for a new one. An unknown name is
// refused rather than skipped, so a misspelt flag shows up on loading instead of being quietly
// ignored.
void ReadEntry(const nlohmann::json& v, CutsceneEntry& entry, std::size_t index) {
    const std::string where = "Cutscenes[" + std::to_string(index) + "]";
    if (!v.is_object()) throw TemplateFieldError(where + ": an object of flags is expected");
    for (const auto& [name, flag] : v.items()) {
        // Stays null when none of the names below matches, which is how an unknown flag is
        // recognised.
        bool* target = nullptr;
        if (name == "playOnStart") target = &entry.playOnStart;
        if (name == "playOnEnd") target = &entry.playOnEnd;
        if (name == "fadeToBlackOnStart") target = &entry.fadeToBlackOnStart;
        if (name == "fadeToBlack") target = &entry.fadeToBlack;
        if (target == nullptr) throw TemplateFieldError(where + ": no flag named '" + name + "'");
        if (!flag.is_boolean()) throw TemplateFieldError(where + "." + name + ": expects true or false");
        *target = flag.get<bool>();
    }
}

// The handler's fields, for the plain handler and the first tutorial level's.
template <class Handler>
void RegisterHandler(const char* name) {
    using Platform::ComponentTypeRegistry;
    // The three readers fill different parts of the same entries: the flags, the sequence and the
    // controller. None of them clears what another has written, so a new reader here must not
    // reset the list either.
    ComponentTypeRegistry::Register<Handler>(name)
        .Custom("Cutscenes",
                [](Handler& handler, const nlohmann::json& v) {
                    if (!v.is_array()) throw TemplateFieldError("Cutscenes: a list of cutscene flags is expected");
                    Grow(handler, v.size());
                    for (std::size_t i = 0; i < v.size(); ++i) ReadEntry(v[i], handler.Cutscenes[i], i);
                })
        .LinkList("Sequences",
                  [](Handler& handler, const std::vector<Platform::Transform*>& sequences) {
                      Grow(handler, sequences.size());
                      for (std::size_t i = 0; i < sequences.size(); ++i) {
                          // The link names an object, but the entry needs the component on it. A
                          // missing one stops the load here, since the handler treats an entry
                          // without a sequence as a cutscene that is over at once and would hide
                          // the mistake.
                          auto* sequence = sequences[i]->GetGameObject()->GetComponent<Platform::CutsceneSequence>();
                          if (sequence == nullptr) {
                              throw TemplateFieldError("Sequences[" + std::to_string(i) + "]: '" + sequences[i]->GetGameObject()->Name() +
                                                       "' has no CutsceneSequence");
                          }
                          handler.Cutscenes[i].Sequence = sequence;
                      }
                  })
        // A cutscene's controller hears its timeline's cues; a cutscene without one has none.
        .LinkList("Controllers", [](Handler& handler, const std::vector<Platform::Transform*>& controllers) {
            Grow(handler, controllers.size());
            for (std::size_t i = 0; i < controllers.size(); ++i) {
                auto* controller = controllers[i]->GetGameObject()->GetComponent<CutsceneController>();
                if (controller == nullptr) {
                    throw TemplateFieldError("Controllers[" + std::to_string(i) + "]: '" + controllers[i]->GetGameObject()->Name() +
                                             "' has no cutscene controller");
                }
                handler.Cutscenes[i].CutsceneController = controller;
            }
        });
}

// Only Operation is required; a cue without Time or Argument keeps the defaults of CutsceneCue for
// them.
void ReadCue(const nlohmann::json& v, Platform::CutsceneCue& cue, std::size_t index) {
    const std::string where = "Timeline[" + std::to_string(index) + "]";
    // The order of the tests matters: contains must succeed before the const operator[] is used,
    // because that operator may not be called with a key the object lacks.
    if (!v.is_object() || !v.contains("Operation") || !v["Operation"].is_string()) throw TemplateFieldError(where + ": an object with an \"Operation\" is expected");
    cue.Operation = v["Operation"].get<std::string>();
    if (v.contains("Time")) {
        // Whole numbers and fractions both pass, and so does 0, for a cue at the very start; -0.5
        // is refused.
        if (!v["Time"].is_number() || v["Time"].get<float>() < 0.0f) throw TemplateFieldError(where + ".Time: a time of 0 or more is expected");
        cue.Time = v["Time"].get<float>();
    }
    if (v.contains("Argument")) {
        // The JSON type decides, not the value: 3 is accepted, while 3.0 is stored as a
        // floating-point number and refused.
        if (!v["Argument"].is_number_integer()) throw TemplateFieldError(where + ".Argument: an integer is expected");
        // Tells a cue written with an argument of 0 apart from one written without an argument.
        cue.HasArgument = true;
        cue.Argument = v["Argument"].get<int>();
    }
}

}  // namespace

namespace {
// Links to objects later in the template find their components on the second binding only.
Gameplay::Unit::Entity* CutsceneUnitOn(Platform::Transform& t) { return t.GetGameObject()->GetComponent<Gameplay::Unit::Entity>(); }

// What every kind of cutscene controller authors: its cameras, conversations, the boss's place and
// the sound group it brings.
template <class C>
Platform::TemplateComponentTypeBuilder<C> RegisterControllerKind(const char* name) {
    // The builder is returned after the shared fields are added, so a caller can chain the links
    // that only its own kind has. C must offer the members used below under these names and with
    // fitting types.
    auto builder = Platform::ComponentTypeRegistry::Register<C>(name);
    builder
        .LinkList("Cameras",
                  [](C& c, const std::vector<Platform::Transform*>& cameras) {
                      // A template's links can be bound twice, so the list is emptied first;
                      // without that, 2 cameras would become 4 on the second binding. An object
                      // with no Camera still adds an entry, an empty one, so the positions keep
                      // matching the template's list.
                      c.Cameras.clear();
                      for (Platform::Transform* t : cameras) c.Cameras.emplace_back(t->GetGameObject()->GetComponent<Platform::Camera>());
                  })
        .LinkList("DialogueSequences",
                  [](C& c, const std::vector<Platform::Transform*>& sequences) {
                      // Emptied and refilled like the cameras, with an empty entry where an object
                      // has no conversation component yet.
                      c.DialogueSequences.clear();
                      for (Platform::Transform* t : sequences) {
                          c.DialogueSequences.emplace_back(t->GetGameObject()->GetComponent<Followers::Dialogue::DialogueSequenceBasic>());
                      }
                  })
        .Link("BossPlaceholder", [](C& c, Platform::Transform& t) { c.BossPlaceholder = &t; })
        .Link("SoundGroupPrefab", [](C& c, Platform::Transform& t) { c.SoundGroupPrefab = t.GetGameObject(); });
    return builder;
}
}  // namespace

// Registers the cutscene types used outside the first tutorial level; that level's own handler and
// controllers come from RegisterFirstTutorialTypes.
void CutsceneTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<Platform::CutsceneSequence>("CutsceneSequence")
        .Field("Duration", &Platform::CutsceneSequence::Duration)
        .Field("Skippable", &Platform::CutsceneSequence::Skippable)
        .Field("UnscaledTime", &Platform::CutsceneSequence::UnscaledTime)
        .Custom("Timeline", [](Platform::CutsceneSequence& sequence, const nlohmann::json& v) {
            if (!v.is_array()) throw TemplateFieldError("Timeline: a list of cues is expected");
            // Replaces any earlier cues with fresh default ones, so nothing of a former timeline
            // shows through where a cue leaves out its Time or Argument. The cues keep the order
            // of the template; they are not sorted by Time here.
            sequence.Timeline.assign(v.size(), {});
            for (std::size_t i = 0; i < v.size(); ++i) ReadCue(v[i], sequence.Timeline[i], i);
        });
    RegisterHandler<CutsceneHandler>("CutsceneHandler");
    RegisterControllerKind<CutsceneController>("CutsceneController");
    RegisterControllerKind<ThroneOfDarknessIntroCutsceneController>("ThroneOfDarknessIntroCutsceneController");
    RegisterControllerKind<ThroneOfDarknessFinalCutsceneController>("ThroneOfDarknessFinalCutsceneController");
    RegisterControllerKind<Chapter1IntroCutsceneController>("Chapter1IntroCutsceneController")
        .Link("WallaceUnit", [](Chapter1IntroCutsceneController& c, Platform::Transform& t) {
            // One link fills two fields: the Entity on the object, which is null when it has none,
            // and the object itself. An object without an Entity is therefore not an error, and
            // the spawn point field still leads to it.
            c.WallaceUnit = CutsceneUnitOn(t);
            c.WallaceUnitSpawnPoint = t.GetGameObject();
        })
        .Link("WallaceWaypoint", [](Chapter1IntroCutsceneController& c, Platform::Transform& t) { c.WallaceWaypoint = &t; });
    RegisterControllerKind<Chapter2IntroCutsceneController>("Chapter2IntroCutsceneController")
        .Link("BossUnit", [](Chapter2IntroCutsceneController& c, Platform::Transform& t) {
            // Filled in the same way as WallaceUnit: the Entity if there is one, and the object in
            // either case.
            c.BossUnit = CutsceneUnitOn(t);
            c.BossUnitSpawnPoint = t.GetGameObject();
        })
        .Link("BossWaypoint", [](Chapter2IntroCutsceneController& c, Platform::Transform& t) { c.BossWaypoint = &t; });
    // A character's close-up: what else stands in the spotlight, the character camera, where the main
    // camera glides to, and the overlay (the first component of its object that is one).
    using Presentation = CharacterPresentationController;
    RegisterControllerKind<Presentation>("CharacterPresentationController")
        .LinkList("ExtraObjectsToChangeLayer",
                  [](Presentation& c, const std::vector<Platform::Transform*>& objects) {
                      c.ExtraObjectsToChangeLayer.clear();
                      for (Platform::Transform* t : objects) c.ExtraObjectsToChangeLayer.emplace_back(t->GetGameObject());
                  })
        .LinkList("ExtraSpawnsToChangeLayer",
                  [](Presentation& c, const std::vector<Platform::Transform*>& points) {
                      c.ExtraSpawnsToChangeLayer.clear();
                      // An object without a SpawnPoint adds an empty entry instead of failing, so
                      // whoever walks this list has to allow for one.
                      for (Platform::Transform* t : points) c.ExtraSpawnsToChangeLayer.emplace_back(t->GetGameObject()->GetComponent<Level::SpawnPoint>());
                  })
        .Link("CharacterCamera", [](Presentation& c, Platform::Transform& t) { c.CharacterCamera = &t; })
        .Link("CameraTarget", [](Presentation& c, Platform::Transform& t) { c.CameraTarget = &t; })
        .Link("CharacterCameraInterface", [](Presentation& c, Platform::Transform& t) {
            // Cleared first, so that an object without an overlay leaves the field null instead of
            // keeping what an earlier binding found.
            c.CharacterCameraInterface = nullptr;
            for (Platform::Component* component : t.GetGameObject()->GetComponents<Platform::Component>()) {
                // The overlay is an interface and not a component type of its own, so each
                // component of the object is tested for it. The field receives the component
                // pointer, not the result of the cast.
                if (dynamic_cast<ICharacterPresentationOverlay*>(component) == nullptr) continue;
                c.CharacterCameraInterface = component;
                break;
            }
        });
    ComponentTypeRegistry::Register<CutsceneCueBinding>("CutsceneCueBinding")
        .Field("Operation", &CutsceneCueBinding::Operation)
        .Link("Target", [](CutsceneCueBinding& c, Platform::Transform& t) { c.Target = t.GetGameObject(); })
        .Custom("Method", [](CutsceneCueBinding& c, const nlohmann::json& v) {
            if (!v.is_string()) throw TemplateFieldError("Method: a method's name is expected");
            // The name is looked up while the template loads, not when the type is registered. The
            // method table therefore has to be installed before the first template with a binding
            // is read, but may come after Register.
            c.MethodName = v.get<std::string>();
            if (!CutsceneCueBinding::HasMethod(c.MethodName)) throw TemplateFieldError("Method: no method named '" + c.MethodName + "'");
        });
}

// A separate step from Register: until it has run, the registry does not get these four names from
// here. Neither function calls the other, and they have no type name in common.
void CutsceneTemplateTypes::RegisterFirstTutorialTypes() {
    using Platform::ComponentTypeRegistry;
    // Reads the same three lists as the plain CutsceneHandler, so a template can describe its
    // cutscenes in the same way for both.
    RegisterHandler<InitialTutorialCutsceneHandler>("InitialTutorialCutsceneHandler");
    // The first tutorial level's scenes, each with what every controller authors; the final one ends on
    // its failure screen.
    RegisterControllerKind<InitialTutorialIntroCutsceneController>("InitialTutorialIntroCutsceneController");
    RegisterControllerKind<InitialTutorialMiddleCutsceneController>("InitialTutorialMiddleCutsceneController");
    RegisterControllerKind<InitialTutorialFinalCutsceneController>("InitialTutorialFinalCutsceneController");
}

}  // namespace Corvane::Gameplay::Cutscenes
