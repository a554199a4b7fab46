/*
 * Registers the render components under their names and teaches the asset cache to turn picture
 * and material files into objects. A material is parsed from JSON text, while a sprite asks the
 * cache for the texture at its own address, so both share one picture. The particle system also
 * gets three operations that can be called by name.
 */
#include "engine/core/Json.h"
#include "engine/io/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/EngineComponents.h"

namespace zn {

void RegisterRenderComponents() {
    ComponentType::Register<Camera>("Camera");
    ComponentType::Register<Light>("Light");
    ComponentType::Register<Atmosphere>("Atmosphere");
    ComponentType::Register<MeshRenderer>("MeshRenderer");
    ComponentType::Register<SpriteRenderer>("SpriteRenderer");
    ComponentType::Register<TextLabel>("TextLabel");
    ComponentType::Register<LineRenderer>("LineRenderer");
    ComponentType::Register<TrailRenderer>("TrailRenderer");
    ComponentType::Register<ParticleSystem>("ParticleSystem")
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Pause", &ParticleSystem::Pause)
        .Operation("Clear", &ParticleSystem::Clear);
    ComponentType::Register<FracturePiece>("FracturePiece");

    const std::vector<std::string> pictures{".png", ".jpg", ".svg"};
    // Loaders throw; the asset cache logs the one line that names the file.
    Assets::RegisterLoader<Texture>(pictures,
                                    [](const AssetFile& f) { return Texture::DecodeOrFail(f.bytes, f.address); });
    // A sprite by address is the whole picture; it shares the cached texture.
    Assets::RegisterLoader<Sprite>(pictures, [](const AssetFile& f) -> std::shared_ptr<Sprite> {
        // This load names another type for the same address, so it runs the Texture loader above
        // and not this one again.
        auto texture = Assets::Load<Texture>(f.address);
        // Without a texture there is no sprite: null is passed on instead of a sprite with no
        // picture.
        if (!texture) return nullptr;
        return Sprite::Whole(std::move(texture), f.address);
    });
    Assets::RegisterLoader<Material>({".material"}, [](const AssetFile& f) {
        const std::string text(f.bytes.begin(), f.bytes.end());
        return Material::FromJson(Json::Parse(text, JsonParseOptions{true, true}), f.address);
    });
}

}  // namespace zn
