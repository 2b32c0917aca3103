/*
 * Teaches the component registry to build an animator from scene template JSON. Each field has a
 * reader that checks the shape of its value first, throws TemplateFieldError on a mismatch and
 * otherwise hands the result to the animator. The list fields are applied entry by entry, so when
 * a later entry throws, the earlier ones are already on the animator.
 */
#include "platform/animation/AnimatorTemplateType.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/assets/ComponentTypeRegistry.h"

namespace Platform {

namespace {

// The fallback stands in only for an absent key that is not required. A key that is present with
// another type, null included, throws even when it is optional.
float Number(const nlohmann::json& v, const char* key, bool required, float fallback = 0.0f) {
    auto it = v.find(key);
    if (it == v.end()) {
        if (required) throw TemplateFieldError(std::string("needs \"") + key + "\"");
        return fallback;
    }
    if (!it->is_number()) throw TemplateFieldError(std::string("\"") + key + "\" expects a number");
    return it->get<float>();
}

// A missing key and a value of another type give the same error; an empty text passes.
std::string Text(const nlohmann::json& v, const char* key) {
    auto it = v.find(key);
    if (it == v.end() || !it->is_string()) throw TemplateFieldError(std::string("needs the text \"") + key + "\"");
    return it->get<std::string>();
}

}  // namespace

void AnimatorTemplateType::Register() {
    ComponentTypeRegistry::Register<Animator>("Animator")
        .Custom("Clips",
                [](Animator& animator, const nlohmann::json& v) {
                    if (!v.is_array()) throw TemplateFieldError("expects a list of clips");
                    for (const auto& c : v) {
                        // Checked before the fields are read, because find on a JSON value that is
                        // no object finds nothing and the error would blame a missing "name".
                        if (!c.is_object()) throw TemplateFieldError("expects a list of clips");
                        AnimationClip clip;
                        clip.Name = Text(c, "name");
                        clip.Length = Number(c, "length", true);
                        if (auto loop = c.find("loop"); loop != c.end()) {
                            if (!loop->is_boolean()) throw TemplateFieldError("\"loop\" expects true or false");
                            clip.Loop = loop->get<bool>();
                        }
                        // Events keep the order of the list, and the animator's step stops at the
                        // first one not yet due. They must therefore be listed by time: with times
                        // 0.5 and 0.2 in that order, both fire at 0.5.
                        if (auto events = c.find("events"); events != c.end()) {
                            if (!events->is_array()) throw TemplateFieldError("\"events\" expects a list");
                            for (const auto& e : *events) {
                                if (!e.is_object()) throw TemplateFieldError("\"events\" expects a list of events");
                                int parameter = 0;
                                if (auto number = e.find("intParameter"); number != e.end()) {
                                    // Goes by the JSON number's type, not its value: 2 passes, 2.0
                                    // throws.
                                    if (!number->is_number_integer()) throw TemplateFieldError("\"intParameter\" expects a whole number");
                                    parameter = number->get<int>();
                                }
                                clip.Events.push_back(AnimationEvent{Text(e, "function"), Number(e, "time", true), parameter});
                            }
                        }
                        // Added only once all its events have been read, so a bad event never
                        // leaves a partial clip. Of two clips with one name, FindClip answers the
                        // first.
                        animator.AddClip(std::move(clip));
                    }
                })
        .Custom("Speed",
                [](Animator& animator, const nlohmann::json& v) {
                    if (!v.is_number()) throw TemplateFieldError("expects a number");
                    animator.SetSpeed(v.get<float>());
                })
        .Custom("FireEvents",
                [](Animator& animator, const nlohmann::json& v) {
                    if (!v.is_boolean()) throw TemplateFieldError("expects true or false");
                    animator.SetFireEvents(v.get<bool>());
                })
        .Custom("RootMotion",
                [](Animator& animator, const nlohmann::json& v) {
                    if (!v.is_array()) throw TemplateFieldError("expects a list of states' motions");
                    for (const auto& m : v) {
                        if (!m.is_object()) throw TemplateFieldError("expects a list of states' motions");
                        auto perSecond = m.find("perSecond");
                        // The order of the tests matters: the iterator is dereferenced only after
                        // the end check, and the size of exactly three is what makes the indexing
                        // below valid.
                        if (perSecond == m.end() || !perSecond->is_array() || perSecond->size() != 3 ||
                            !std::all_of(perSecond->begin(), perSecond->end(), [](const nlohmann::json& n) { return n.is_number(); })) {
                            throw TemplateFieldError("\"perSecond\" expects three numbers");
                        }
                        std::string parameter;
                        if (auto named = m.find("parameter"); named != m.end()) {
                            if (!named->is_string()) throw TemplateFieldError("\"parameter\" expects a text");
                            parameter = named->get<std::string>();
                        }
                        // A state listed twice keeps its last motion, and three zeros remove it. A
                        // named parameter is declared at 0, so the state stays in place until it
                        // is set: {0, 0, 2} over 0.1 seconds moves 0.1 at a parameter of 0.5.
                        animator.SetRootMotion(Text(m, "state"),
                                               Vector3{(*perSecond)[0].get<float>(), (*perSecond)[1].get<float>(), (*perSecond)[2].get<float>()},
                                               parameter);
                    }
                })
        .Custom("RecordJournal",
                [](Animator& animator, const nlohmann::json& v) {
                    if (!v.is_boolean()) throw TemplateFieldError("expects true or false");
                    // Set directly, so the switch itself leaves no journal entry; fields read
                    // after it follow the new setting.
                    animator.RecordJournal = v.get<bool>();
                })
        // Fields are read in name order, so the state plays with the clips the template gave.
        .Custom("State", [](Animator& animator, const nlohmann::json& v) {
            if (!v.is_string()) throw TemplateFieldError("expects a state's name");
            // A state without a clip of its name is accepted: its time runs on and no events fire.
            animator.Play(v.get<std::string>());
        });
}

}  // namespace Platform
