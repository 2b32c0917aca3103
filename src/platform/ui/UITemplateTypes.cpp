/*
 * Fills ComponentTypeRegistry so that scene templates can name the toolkit's components and set
 * them from JSON. Each registration ties a type name to a class and then chains its keys. Field
 * points straight at a member, Custom hands the raw JSON to a lambda that checks it and stores the
 * result, and Link receives a Transform and takes a component from its object. The Custom lambdas
 * throw TemplateFieldError on values they refuse, before they change the component.
 */
#include "platform/ui/UITemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTween.h"

namespace Platform::UI {

void UITemplateTypes::Register() {
    // Only a JSON string is accepted, so a bare 5 is an error and not the text "5". The value goes
    // through SetText instead of being written to a member.
    ComponentTypeRegistry::Register<Label>("Label").Custom("Text", [](Label& label, const nlohmann::json& v) {
        if (!v.is_string()) throw TemplateFieldError("expects a text");
        label.SetText(v.get<std::string>());
    });
    ComponentTypeRegistry::Register<Sprite>("Sprite")
        .Field("AtlasName", &Sprite::AtlasName)
        .Field("SpriteName", &Sprite::SpriteName)
        .Custom("Width", [](Sprite& w, const nlohmann::json& v) {
            // Read into a local first, so a refused value never reaches the sprite.
            int width = 0;
            TemplateValues::Read(v, width);
            if (width < 0) throw TemplateFieldError("expects a width of at least 0");
            w.SetWidth(width);
        })
        .Custom("Color", [](Sprite& w, const nlohmann::json& v) {
            // The size test also bounds the loop below: c has four slots, and a fifth entry would
            // be written past its end.
            if (!v.is_array() || (v.size() != 3 && v.size() != 4)) throw TemplateFieldError("expects [r, g, b] or [r, g, b, a]");
            // Alpha starts at 1, so [1, 0.5, 0] gives the opaque colour (1, 0.5, 0, 1), while a
            // fourth entry replaces that 1.
            float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
            for (std::size_t i = 0; i < v.size(); ++i) {
                // One entry that is not a number rejects the whole colour, and the sprite keeps
                // the one it had.
                if (!v[i].is_number()) throw TemplateFieldError("expects [r, g, b] or [r, g, b, a]");
                c[i] = v[i].get<float>();
            }
            w.SetColor(Color{c[0], c[1], c[2], c[3]});
        });
    ComponentTypeRegistry::Register<Panel>("Panel")
        .Field("Depth", &Panel::Depth)
        .Field("Alpha", &Panel::Alpha)
        .Field("ClipWidth", &Panel::ClipWidth)
        .Field("ClipHeight", &Panel::ClipHeight);
    ComponentTypeRegistry::Register<Widget>("Widget")
        .Custom("Width", [](Widget& w, const nlohmann::json& v) {
            int width = 0;
            TemplateValues::Read(v, width);
            // Widget::SetWidth would quietly turn -5 into 0, so the check has to come before it
            // for the template's mistake to be reported.
            if (width < 0) throw TemplateFieldError("expects a width of at least 0");
            w.SetWidth(width);
        })
        .Custom("Height", [](Widget& w, const nlohmann::json& v) {
            int height = 0;
            TemplateValues::Read(v, height);
            if (height < 0) throw TemplateFieldError("expects a height of at least 0");
            w.SetHeight(height);
        });
    ComponentTypeRegistry::Register<Grid>("Grid")
        .Field("CellWidth", &Grid::CellWidth)
        .Field("CellHeight", &Grid::CellHeight)
        .Field("MaxPerLine", &Grid::MaxPerLine);
    // TouchArea adds no members of its own, so a template can attach it but has no keys to set
    // here.
    ComponentTypeRegistry::Register<TouchArea>("TouchArea");
    ComponentTypeRegistry::Register<Button>("Button").Field("IsEnabled", &Button::IsEnabled);
    ComponentTypeRegistry::Register<Slider>("Slider");
    ComponentTypeRegistry::Register<ScrollView>("ScrollView")
        .Field("CanMoveHorizontally", &ScrollView::CanMoveHorizontally)
        .Field("CanMoveVertically", &ScrollView::CanMoveVertically);
    // The link names an object by its Transform, while View wants the ScrollView on that same
    // object. If the object has none, View is left empty.
    ComponentTypeRegistry::Register<DragScrollView>("DragScrollView").Link("View", [](DragScrollView& c, Transform& t) {
        c.View = t.GetGameObject()->GetComponent<ScrollView>();
    });
    ComponentTypeRegistry::Register<CenterOnChild>("CenterOnChild").Link("View", [](CenterOnChild& c, Transform& t) {
        c.View = t.GetGameObject()->GetComponent<ScrollView>();
    });
    // FillAmount has no key, so it stays at its default of 1, the full picture.
    ComponentTypeRegistry::Register<Texture>("Texture").Field("TextureName", &Texture::TextureName);
    // These keys only describe the tween: playing_ starts false, so it stands still until
    // PlayForward is called. Style has no key and stays Linear unless code changes it.
    ComponentTypeRegistry::Register<WidgetTween>("WidgetTween")
        .Field("From", &WidgetTween::From)
        .Field("To", &WidgetTween::To)
        .Field("Duration", &WidgetTween::Duration)
        .Field("FromPosition", &WidgetTween::FromPosition)
        .Field("ToPosition", &WidgetTween::ToPosition)
        .Field("IgnoreTimeScale", &WidgetTween::IgnoreTimeScale)
        .Custom("What", [](WidgetTween& tween, const nlohmann::json& v) {
            // A value that is not a string becomes empty text, which matches none of the names and
            // so ends in the same error as a misspelt one.
            const std::string what = v.is_string() ? v.get<std::string>() : std::string();
            if (what == "Alpha") {
                tween.What = WidgetTween::Property::Alpha;
            } else if (what == "Scale") {
                tween.What = WidgetTween::Property::Scale;
            } else if (what == "Position") {
                tween.What = WidgetTween::Property::Position;
            } else {
                throw TemplateFieldError("expects \"Alpha\", \"Scale\" or \"Position\"");
            }
        });
}

}  // namespace Platform::UI
