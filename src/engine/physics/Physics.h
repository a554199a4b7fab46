#pragma once
// The physics world as the game sees it: gravity, which layers meet, collider pairs that ignore each other, and
// queries. Every query sees transforms as written, also those written since the last step.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zn {

class Collider;
class Rigidbody;
class SceneObject;

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Ref<Collider> collider;
    Ref<SceneObject> object;   // the collider's own object
    Ref<Rigidbody> rigidbody;  // its body, empty for a static collider
};

class Physics {
public:
    static constexpr int kAllLayers = -1;

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    // Whether colliders on layers a and b meet (contacts and trigger reports). Every pair meets at start.
    static void SetLayerCollision(int a, int b, bool collide);
    static bool GetLayerCollision(int a, int b);

    // Per collider pair and symmetric; also mutes that pair's trigger reports. Forgotten when either collider's
    // object is deactivated or either collider is destroyed.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool IsIgnoringCollision(const Collider& a, const Collider& b);

    // Rays miss a collider that they start inside. A zero direction hits nothing.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = 1e30f,
                        int layerMask = kAllLayers, bool hitTriggers = true);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = 1e30f, int layerMask = kAllLayers,
                        bool hitTriggers = true);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = 1e30f,
                                              int layerMask = kAllLayers, bool hitTriggers = true);

    // Colliders that overlap the shape, in a fixed order. halfExtents are half sizes.
    static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = Quat(1, 0, 0, 0),
                                             int layerMask = kAllLayers, bool hitTriggers = true);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = kAllLayers,
                                                bool hitTriggers = true);
};

}  // namespace zn
