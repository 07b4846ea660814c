#pragma once
// How a renderer draws: a shader name with its values. There are no programmable shaders under
// SDL, so each known shader is emulated on the CPU side: "Sprites/Default" draws as is,
// "Sprites/Black" as a black silhouette, "UI/Grey" in grey levels, "Particles/Additive" adds
// light, and "Shader/Dissolve" eats the picture through noise as its amount falls from 1 to 0.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace ff {

class Texture;

class Material {
public:
    static constexpr const char* kDefaultShader = "Sprites/Default";
    static constexpr const char* kBlackShader = "Sprites/Black";
    static constexpr const char* kGreyShader = "UI/Grey";
    static constexpr const char* kAdditiveShader = "Particles/Additive";
    static constexpr const char* kDissolveShader = "Shader/Dissolve";
    // The dissolve amount: 1 shows everything, 0 nothing.
    static constexpr const char* kDissolveAmount = "Vector1_b0eda59163fa4b1895106624ab48d3f0";
    static constexpr const char* kBlackSuffix = "_Black";
    static constexpr const char* kTablePath = "assets/render/materials.json";

    std::string name = "Sprites-Default";
    std::string shader = kDefaultShader;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;  // meshes draw with it; sprites bring their own
    Color dissolveRimColor = Color::FromHex("#ffb23f");

    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    bool HasFloat(const std::string& property) const { return floats.count(property) != 0; }

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
    // The same material drawn as a silhouette, named name + "_Black".
    std::shared_ptr<Material> BlackVariant() const;

    BlendMode blend() const;
    // The picture to draw for `source` under this shader, and the tint to draw it with.
    // `keepAlive` holds a variant texture as long as the caller needs it.
    Texture* Prepare(Texture* source, Color& tint, std::shared_ptr<Texture>& keepAlive) const;

    // The shared default material.
    static std::shared_ptr<Material> Default();
    // A named material of assets/render/materials.json; a name ending in "_Black" that the table
    // lacks is the black variant of the name before it. Unknown names log and give null.
    static std::shared_ptr<Material> Find(const std::string& name);

private:
    std::map<std::string, float> floats;
};

}  // namespace ff
