#pragma once
// How a renderer's pixels are coloured: a main colour ("_Color"), an optional main texture, a
// render queue (lower draws first), a blend mode and named parameters for effect code. A renderer
// shares its material until it asks for its own copy (Renderer::material()).
#include <map>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

class Texture;

enum class BlendMode { Alpha, Additive };

class Material {
public:
    static constexpr int kDefaultRenderQueue = 3000;
    static constexpr const char* kColor = "_Color";

    Material() = default;
    explicit Material(std::string name, Color color = Color::white());

    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture> mainTexture;
    int renderQueue = kDefaultRenderQueue;
    BlendMode blendMode = BlendMode::Alpha;

    // Named parameters. "_Color" is the main colour itself.
    void SetColor(const std::string& property, Color value);
    Color GetColor(const std::string& property) const;
    void SetVector(const std::string& property, Vector4 value) { vectors_[property] = value; }
    Vector4 GetVector(const std::string& property) const;
    void SetMatrix(const std::string& property, const Matrix4x4& value) { matrices_[property] = value; }
    Matrix4x4 GetMatrix(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, Matrix4x4> matrices_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
