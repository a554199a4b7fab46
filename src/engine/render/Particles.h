#pragma once
// Particles: emitted at a rate and in bursts from a point, sphere, box or cone, moved by speed and gravity,
// coloured and sized over their life, drawn as camera-facing quads. Lives advance every frame with or without a
// window; a system can be paused, stepped by hand with Simulate or run in unscaled time.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/render/Renderers.h"

namespace zn {

#define ZN_PARTICLE_SHAPE(X) X(Point, 0) X(Sphere, 1) X(Box, 2) X(Cone, 3)
ZN_ENUM(ParticleShape, int, ZN_PARTICLE_SHAPE)
#define ZN_SIMULATION_SPACE(X) X(Local, 0) X(World, 1)
ZN_ENUM(SimulationSpace, int, ZN_SIMULATION_SPACE)

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("time", &ParticleBurst::time)("count", &ParticleBurst::count);
    }
};

class ParticleSystem : public Renderer {
public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.2f;
    Color startColor = Color::White();
    float gravityModifier = 0;  // times 9.81 downwards
    bool emissionEnabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.5f;
    float shapeAngle = 25;  // cone, degrees
    Vec3 boxSize{1};
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    bool colorOverLifetime = false;
    Color endColor = Color::Clear();  // colour at the end of life, multiplied with the start colour
    float endSizeMultiplier = 1;
    uint32_t seed = 1;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Renderer::DescribeFields(f);
        f("duration", &ParticleSystem::duration)("looping", &ParticleSystem::looping)(
            "playOnAwake", &ParticleSystem::playOnAwake)("startLifetime", &ParticleSystem::startLifetime)(
            "startSpeed", &ParticleSystem::startSpeed)("startSize", &ParticleSystem::startSize)(
            "startColor", &ParticleSystem::startColor)("gravityModifier", &ParticleSystem::gravityModifier)(
            "emissionEnabled", &ParticleSystem::emissionEnabled)("rateOverTime", &ParticleSystem::rateOverTime)(
            "bursts", &ParticleSystem::bursts)("shape", &ParticleSystem::shape)(
            "shapeRadius", &ParticleSystem::shapeRadius)("shapeAngle", &ParticleSystem::shapeAngle)(
            "boxSize", &ParticleSystem::boxSize)("simulationSpace", &ParticleSystem::simulationSpace)(
            "maxParticles", &ParticleSystem::maxParticles)("useUnscaledTime", &ParticleSystem::useUnscaledTime)(
            "colorOverLifetime", &ParticleSystem::colorOverLifetime)("endColor", &ParticleSystem::endColor)(
            "endSizeMultiplier", &ParticleSystem::endSizeMultiplier);
    }

    struct Particle {
        Vec3 position;  // in the simulation space
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };

    void Play();
    void Stop(bool clear = false);  // stops emitting; living particles finish unless cleared
    void Pause();
    void Clear();
    // Advances by hand, also while paused or stopped.
    void Simulate(float seconds);
    void Emit(int count);
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsEmitting() const { return playing_ && !stopping_; }
    bool IsAlive() const { return IsPlaying() || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    float Time() const { return time_; }
    Vec3 ToWorld(Vec3 p) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    Bounds WorldBounds() const override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    void Advance(float dt);
    void Spawn(int count);
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false, paused_ = false, stopping_ = false, started_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    uint32_t rng_ = 0;
};

// Breaks an object's shapes into pieces thrown outwards. The object's renderers are switched off; the pieces
// are new root objects that fly, spin, fall, fade and are destroyed after `lifetime` seconds.
class Fracture {
public:
    static std::vector<Ref<SceneObject>> Break(SceneObject& object, int pieces, float force, float lifetime = 2);
};

// A thrown piece: simple ballistic motion under gravity in scaled time.
class FracturePiece : public Component {
public:
    Vec3 velocity{0};
    Vec3 spin{0};  // degrees per second
    float lifetime = 2;
    float age = 0;
    float gravity = 9.81f;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("velocity", &FracturePiece::velocity)("spin", &FracturePiece::spin)("lifetime", &FracturePiece::lifetime)(
            "gravity", &FracturePiece::gravity);
    }
    void OnFrame() override;
};

}  // namespace zn
