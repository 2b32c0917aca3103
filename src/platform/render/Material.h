#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Platform {

// A material: named colour and float properties (the ones its shader declares), and the main
// texture's name with its scale and offset. Reading a property the shader lacks gives the default
// (black, 0); writing one is refused, as the engine ignores it.
class Material {
public:
    Material() = default;
    explicit Material(std::string name, std::vector<std::string> properties = {}, std::string mainTexture = {});

    const std::string& Name() const { return name_; }
    // "(Instance)" copies of a shared material have their own values from then on.
    std::shared_ptr<Material> MakeInstance() const;

    bool HasProperty(std::string_view name) const;
    void AddProperty(std::string name);

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Writes of colours and floats so far, to count uploads.
    int PropertyWrites() const { return writes_; }

    // The queue the material draws in; 2000 is the opaque geometry queue.
    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // "_MainTex" is the main texture; an empty name means the material has none.
    const std::string& MainTexture() const { return mainTexture_; }
    void SetMainTexture(std::string name) { mainTexture_ = std::move(name); }
    bool HasMainTexture() const { return !mainTexture_.empty(); }
    Vector2 GetTextureScale(std::string_view texture) const;
    void SetTextureScale(std::string_view texture, const Vector2& scale);
    Vector2 GetTextureOffset(std::string_view texture) const;
    void SetTextureOffset(std::string_view texture, const Vector2& offset);

private:
    struct Value {
        std::string Name;
        Color ColorValue = Color(0, 0, 0, 0);
        float FloatValue = 0.0f;
    };
    const Value* Find(std::string_view name) const;
    Value* Find(std::string_view name);

    std::string name_;
    std::vector<Value> values_;
    std::string mainTexture_;
    Vector2 mainTextureScale_ = Vector2(1, 1);
    Vector2 mainTextureOffset_ = Vector2(0, 0);
    int writes_ = 0;
    int renderQueue_ = 2000;
};

}  // namespace Platform
