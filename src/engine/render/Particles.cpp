/*
 * Runs particle effects and the breaking of objects into flying pieces. OnFrame and Simulate both
 * feed Advance, which ages and moves the living particles, removes the dead and then lets rate and
 * bursts call Spawn. The flags set by Play, Stop and Pause decide whether time passes and whether
 * anything new is emitted; a stopping system counts as playing until its last particle is gone.
 * Fracture::Break works apart from this: it creates scene objects whose FracturePiece component
 * moves, fades and destroys them.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderPrivate.h"
#include "engine/scene/SceneObject.h"

namespace zn {

namespace {
constexpr float kGravity = 9.81f;
// Long hand-driven steps are cut so that bursts and deaths land in the right order.
constexpr float kMaxSubstep = 1.f / 30.f;
}  // namespace

// One material serves all systems that use the default, so a change made directly to it shows in
// each of them.
std::shared_ptr<Material> ParticleSystem::DefaultMaterial() const {
    static auto m = Material::Create(ShaderKind::Additive, "Particle");
    return m;
}

// The state is seeded at the first draw and not reset by Play or Clear, so a replay continues the
// sequence and a later change of `seed` has no effect. Zero must be avoided because xorshift would
// stay at zero.
float ParticleSystem::Random01() {
    // xorshift32: the same seed gives the same effect on every machine.
    if (rng_ == 0) rng_ = seed ? seed : 1;
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::OnEnable() { render::Registry<ParticleSystem>::Add(this); }
void ParticleSystem::OnDisable() { render::Registry<ParticleSystem>::Remove(this); }

void ParticleSystem::OnFirstFrame() {
    // Play, Stop, Pause and Simulate set `started_`, so a call made before the first frame wins
    // over playOnAwake. Emit does not set it.
    if (playOnAwake && !started_) Play();
}

void ParticleSystem::Play() {
    started_ = true;
    // Resuming keeps the cycle time and the emission debt; only a fresh start or a restart while
    // stopping resets them. Living particles stay in either case.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && !stopping_) return;
    playing_ = true;
    stopping_ = false;
    time_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    started_ = true;
    stopping_ = true;
    paused_ = false;
    if (clear) Clear();
    // With particles still alive `playing_` stays set, and Advance clears it when the last one
    // dies.
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Pause() {
    started_ = true;
    if (playing_) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Simulate(float seconds) {
    started_ = true;
    // An idle, empty system is started first, so that stepping it by hand shows something.
    if (!playing_ && particles_.empty()) {
        playing_ = true;
        stopping_ = false;
        time_ = 0;
    }
    while (seconds > 0) {
        // Simulate(0.05) runs a step of 1/30 s and then one of about 0.0167 s.
        const float dt = std::min(seconds, kMaxSubstep);
        Advance(dt);
        seconds -= dt;
    }
}

// Needs no playing system, but the limit of maxParticles still holds.
void ParticleSystem::Emit(int count) { Spawn(count); }

// Particles made by hand live out their lives whether or not the system is playing.
void ParticleSystem::OnFrame() {
    if (paused_ || (!playing_ && particles_.empty())) return;
    const float dt = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (dt > 0) Advance(dt);
}

// The order matters: the dead leave before emission, so their places are free in the same step,
// and new particles start at age 0 without being moved.
void ParticleSystem::Advance(float dt) {
    // Ageing and motion.
    const Vec3 g{0, -kGravity * gravityModifier, 0};
    for (auto& p : particles_) {
        p.age += dt;
        // Gravity acts in the simulation space, so in local space "down" turns with the owner.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());

    // Emission over the cycle.
    if (playing_ && !stopping_ && emissionEnabled) {
        const float before = time_;
        const float after = time_ + dt;
        // No step can emit more than the system holds, whatever rate a scaled effect asks for.
        emitDebt_ = std::clamp(emitDebt_ + rateOverTime * dt, 0.f, static_cast<float>(std::max(0, maxParticles)));
        // A NaN passes through clamp unchanged and would otherwise stay in the debt for good.
        if (!std::isfinite(emitDebt_)) emitDebt_ = 0;
        // Rates times steps do not add up exactly in float; a hair of slack keeps 100 a second at 10 in 0.1 s.
        const int n = static_cast<int>(std::floor(emitDebt_ + 1e-4f));
        if (n > 0) {
            // The fraction is carried over: rate 10 at 60 steps a second adds about 0.167 a step,
            // one particle every sixth step. The debt is paid even when Spawn finds no room, so
            // blocked particles are not made up later.
            emitDebt_ -= static_cast<float>(n);
            Spawn(n);
        }
        const float cycle = duration > 0 ? duration : 1.f;
        for (const auto& b : bursts) {
            // A burst fires when the cycle time passes it, in every loop.
            const float cb = std::fmod(before, cycle), ca = cb + dt;
            // The start counts and the end does not, so neighbouring steps do not both fire a
            // burst. The second half handles the wrap: with a cycle of 5, cb = 4.98 and dt = 0.05,
            // ca is 5.03 and a looping burst at time 0 fires.
            const bool passes = (b.time >= cb && b.time < ca) || (ca > cycle && b.time < ca - cycle);
            if (passes && (looping || after <= cycle + 1e-6f)) Spawn(b.count);
        }
        time_ = after;
        if (!looping && time_ >= duration) stopping_ = true;
    } else {
        time_ += dt;
    }
    if (stopping_ && particles_.empty()) playing_ = false;
}

// Requests beyond the free room are cut, and a negative count makes nothing. Each shape draws its
// random numbers in a fixed order; changing that order changes the look of a given seed.
void ParticleSystem::Spawn(int count) {
    const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    const bool world = simulationSpace == SimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        Vec3 pos{0}, dir{0, 0, 1};
        switch (shape) {
            case ParticleShape::Point: {
                // An even height and an even angle spread directions evenly over the sphere; z =
                // 0.6 gives r = 0.8.
                const float z = Random01() * 2 - 1, a = Random01() * 2 * kPi, r = std::sqrt(1 - z * z);
                dir = {r * std::cos(a), r * std::sin(a), z};
                break;
            }
            case ParticleShape::Sphere: {
                const float z = Random01() * 2 - 1, a = Random01() * 2 * kPi, r = std::sqrt(1 - z * z);
                dir = {r * std::cos(a), r * std::sin(a), z};
                // The cube root fills the volume evenly; without it particles would crowd at the
                // centre.
                pos = dir * shapeRadius * std::cbrt(Random01());
                break;
            }
            case ParticleShape::Box:
                pos = (Vec3{Random01(), Random01(), Random01()} - Vec3{0.5f}) * boxSize;
                dir = {0, 0, 1};
                break;
            case ParticleShape::Cone: {
                // The square root spreads starts evenly over the disc. The same `r` sets the tilt,
                // so the middle flies straight and the rim leans by nearly the full shapeAngle.
                const float a = Random01() * 2 * kPi, r = std::sqrt(Random01());
                const float spread = std::tan(shapeAngle * kDeg2Rad);
                pos = Vec3{std::cos(a), std::sin(a), 0} * shapeRadius * r;
                dir = Normalized(Vec3{std::cos(a) * spread * r, std::sin(a) * spread * r, 1});
                break;
            }
        }
        Particle p;
        // In world space the owner's place counts only at birth; local particles keep following it
        // through ToWorld. Normalizing keeps the owner's scale out of the speed.
        p.position = world ? Owner().TransformPoint(pos) : pos;
        p.velocity = (world ? Normalized(Owner().TransformDirection(dir)) : dir) * startSpeed;
        p.lifetime = std::max(startLifetime, 1e-4f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

Vec3 ParticleSystem::ToWorld(Vec3 p) const {
    return simulationSpace == SimulationSpace::World ? p : Owner().TransformPoint(p);
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return {Owner().Position(), Vec3{0}};
    Vec3 lo{1e30f}, hi{-1e30f};
    float size = 0;
    for (const auto& p : particles_) {
        const Vec3 w = ToWorld(p.position);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
        size = std::max(size, p.size);
    }
    // A multiplier below 1 must not shrink the box, as young particles still have their full size.
    // With size 0.2 and multiplier 3 each side grows by 0.6.
    const float grow = size * std::max(1.f, endSizeMultiplier);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vec3{grow}};
}

// ---- Fracture ----

std::vector<Ref<SceneObject>> Fracture::Break(SceneObject& object, int pieces, float force, float lifetime) {
    std::vector<Ref<SceneObject>> out;
    auto shapes = object.GetComponentsInChildren<MeshRenderer>();
    if (shapes.empty() || pieces <= 0) return out;
    // The throw depends on the object's id, so the same id and shapes break the same way.
    uint32_t rng = static_cast<uint32_t>(object.InstanceId()) * 2654435761u + 1;
    auto rand01 = [&] {
        rng ^= rng << 13;
        rng ^= rng >> 17;
        rng ^= rng << 5;
        return static_cast<float>(rng >> 8) / static_cast<float>(1u << 24);
    };
    for (MeshRenderer* shape : shapes) {
        if (!shape->IsActiveAndEnabled()) continue;
        const Bounds b = shape->WorldBounds();
        // The box volume shared among the pieces gives the cube's edge: extents of 0.5 and 8
        // pieces make 0.5. The floor on z keeps shapes that are flat in z from giving pieces of no
        // size. `pieces` counts for each shape, not for the whole object.
        const float pieceSize = std::cbrt((b.extents.x * b.extents.y * std::max(b.extents.z, 0.05f)) * 8.f / pieces);
        for (int i = 0; i < pieces; ++i) {
            const Vec3 offset = (Vec3{rand01(), rand01(), rand01()} * 2.f - Vec3{1}) * b.extents;
            auto& piece = SceneObject::Create(object.Name() + " piece");
            piece.SetLayer(shape->Owner().Layer());
            piece.SetPosition(b.center + offset);
            piece.SetRotation(shape->Owner().Rotation());
            piece.SetLocalScale(Vec3{std::max(pieceSize, 0.02f)});
            auto& mr = piece.AddComponent<MeshRenderer>();
            mr.shape = i % 2 ? MeshShape::Wedge : MeshShape::Cube;
            mr.materials = shape->materials;
            auto& motion = piece.AddComponent<FracturePiece>();
            // The lift sends pieces slightly upwards and gives a direction even when the offset is
            // zero.
            const Vec3 out3 = Normalized(offset + Vec3{0, 0.3f, 0});
            motion.velocity = out3 * force * (0.6f + 0.8f * rand01());
            motion.spin = (Vec3{rand01(), rand01(), rand01()} * 2.f - Vec3{1}) * 360.f;
            motion.lifetime = lifetime;
            out.push_back(Ref<SceneObject>(&piece));
        }
        // Comes after the loop has read bounds and materials. The object itself stays in the
        // scene.
        shape->SetEnabled(false);
    }
    return out;
}

void FracturePiece::OnFrame() {
    const float dt = Time::Delta();
    age += dt;
    velocity.y -= gravity * dt;
    auto& o = Owner();
    o.SetPosition(o.Position() + velocity * dt);
    // Multiplying from the left turns the piece about the world's axes, not its own.
    o.SetRotation(FromEuler(spin * dt) * o.Rotation());
    // The last third of the life fades the piece away, on its own copy of the material.
    const float left = lifetime - age;
    // With a lifetime of 3 the fade starts when less than 1 second is left, and 0.5 left gives
    // 0.5. The first test avoids dividing by zero; such a piece is destroyed on its first frame.
    if (lifetime > 0 && left < lifetime / 3) {
        const float fade = std::clamp(left / (lifetime / 3), 0.f, 1.f);
        for (auto* r : o.GetComponents<Renderer>())
            if (auto m = r->GetMaterial()) m->SetFloat("_Alpha", fade);
    }
    if (age >= lifetime) SceneObject::Destroy(o);
}

}  // namespace zn
