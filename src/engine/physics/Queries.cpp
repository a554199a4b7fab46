/*
 * Answers ray, box and sphere queries against the physics world and changes its gravity and pair
 * filtering. A query first syncs pending changes, then gathers colliders from the broadphase by
 * bounding box or ray, filtered by layer mask and trigger choice and put in instance id order, and
 * last runs an exact shape test on each candidate. The candidates live in one shared buffer, so a
 * loop over them must not start another query. The setters edit the world's state and mark it
 * changed, so that the next query syncs before it searches.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/physics/PhysicsWorldPrivate.h"

namespace zn {
using physics::ColliderData;
using physics::ToBt;
using physics::ToVec;
using physics::World;

namespace {

// Longer distances, infinity included, are cut to this, so that the end point handed to the
// broadphase stays finite.
constexpr float kLongestRay = 1e7f;

// Bit n of the mask stands for layer n: a collider on layer 5 passes when the mask contains 32.
// The cast to unsigned keeps layer 31, the sign bit of an int, usable. Neither the layer collision
// masks nor ignored pairs are consulted.
bool Passes(const ColliderData& d, int layerMask, bool hitTriggers) {
    if (!(static_cast<uint32_t>(layerMask) & (1u << d.layer))) return false;
    return hitTriggers || !d.trigger;
}

// The colliders of a collision object that a query with this mask and trigger choice can meet.
void AddColliders(const btCollisionObject* o, int layerMask, bool hitTriggers, std::vector<ColliderData*>& out) {
    // The user index tells what the user pointer points to, so it must be tested before the cast.
    // A body yields all its passing solids, even those far from the query, which the exact test
    // rejects later. Its triggers are not lost: they are leaf objects that the broadphase reports
    // by themselves.
    if (o->getUserIndex() == physics::kLeafObject) {
        auto* d = static_cast<ColliderData*>(o->getUserPointer());
        if (Passes(*d, layerMask, hitTriggers)) out.push_back(d);
    } else if (o->getUserIndex() == physics::kBodyObject) {
        for (ColliderData* d : static_cast<const physics::BodyData*>(o->getUserPointer())->solids)
            if (Passes(*d, layerMask, hitTriggers)) out.push_back(d);
    }
}

// The candidates of one query in id order, each once. Crowded places hold hundreds of objects that a query's mask
// leaves out (attack areas round a fight); they are dropped as they are found. The buffer is shared: queries do not
// nest, and their loops over the candidates call nothing that queries.
struct CandidateSearch {
    int layerMask;
    bool hitTriggers;
    std::vector<ColliderData*>& out;
    std::vector<ColliderData*>& Finish() {
        // Sorting by id makes the order independent of addresses and of the broadphase's
        // traversal, and brings duplicates together, which std::unique needs.
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->id < b->id; });
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }
};

// Reusing the vector keeps its capacity between queries. Each call empties it, so a reference from
// an earlier query then shows the new query's candidates.
std::vector<ColliderData*>& CandidateBuffer() {
    static std::vector<ColliderData*> buffer;
    buffer.clear();
    return buffer;
}

std::vector<ColliderData*>& Candidates(const btVector3& min, const btVector3& max, int layerMask, bool hitTriggers) {
    struct Cb : btBroadphaseAabbCallback {
        explicit Cb(CandidateSearch s) : search(s) {}
        CandidateSearch search;
        bool process(const btBroadphaseProxy* p) override {
            AddColliders(static_cast<const btCollisionObject*>(p->m_clientObject), search.layerMask, search.hitTriggers,
                         search.out);
            return true;
        }
    } cb(CandidateSearch{layerMask, hitTriggers, CandidateBuffer()});
    World::Get().Broadphase()->aabbTest(min, max, cb);
    return cb.search.Finish();
}

std::vector<ColliderData*>& RayCandidates(const btVector3& from, const btVector3& to, int layerMask, bool hitTriggers) {
    // Short probes are most rays; the box around them finds their candidates faster than a walk along the ray.
    if ((to - from).length2() < 20 * 20) {
        // A ray of zero length also takes this branch, which keeps the normalization further down
        // from dividing by zero.
        btVector3 min = from, max = from;
        min.setMin(to);
        max.setMax(to);
        return Candidates(min, max, layerMask, hitTriggers);
    }
    struct Cb : btBroadphaseRayCallback {
        explicit Cb(CandidateSearch s) : search(s) {}
        CandidateSearch search;
        bool process(const btBroadphaseProxy* p) override {
            AddColliders(static_cast<const btCollisionObject*>(p->m_clientObject), search.layerMask, search.hitTriggers,
                         search.out);
            return true;
        }
    } cb(CandidateSearch{layerMask, hitTriggers, CandidateBuffer()});
    btVector3 dir = (to - from).normalized();
    // The broadphase does its slab tests with inverse directions. An axis the ray does not move
    // along gets a huge value in place of a division by zero.
    for (int i = 0; i < 3; ++i) cb.m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
    for (int i = 0; i < 3; ++i) cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0;
    // As dir has unit length, this is the length of the ray, beyond which the tree walk need not
    // look.
    cb.m_lambda_max = dir.dot(to - from);
    World::Get().Broadphase()->rayTest(from, to, cb);
    return cb.search.Finish();
}

// The entry of a ray into one collider, in its own frame. False when it misses or starts inside.
bool RayEnters(const ColliderData& d, Vec3 origin, Vec3 dir, float maxDistance, float& t, Vec3& normal) {
    // The pose holds rotation and translation without scale, so distances along the ray are the
    // same in the collider's frame, and the transposed basis is the inverse rotation.
    const btTransform pose = d.WorldPose();
    const btMatrix3x3& basis = pose.getBasis();
    const Vec3 o = ToVec(pose.invXform(ToBt(origin)));
    const Vec3 v = ToVec(basis.transpose() * ToBt(dir));
    Vec3 n(0);
    if (d.isBox) {
        const Vec3 h = d.half;
        if (std::abs(o.x) < h.x && std::abs(o.y) < h.y && std::abs(o.z) < h.z) return false;
        // Slab test: the ray is in the box while it is between both planes of every axis, so the
        // latest entry must not come after the earliest exit. With half size 1, origin x = -5 and
        // direction +x, the x planes give 4 and 6: it enters at 4 with normal -x. A box behind the
        // ray makes leave negative, below the initial enter of 0, and is missed.
        float enter = 0, leave = maxDistance;
        for (int i = 0; i < 3; ++i) {
            // Parallel to this pair of planes: the ray either stays between them all along or
            // misses, and dividing by v[i] would be meaningless.
            if (std::abs(v[i]) < 1e-12f) {
                if (o[i] < -h[i] || o[i] > h[i]) return false;
                continue;
            }
            float t1 = (-h[i] - o[i]) / v[i], t2 = (h[i] - o[i]) / v[i];
            // The lower plane, whose normal is negative, is met first unless the ray runs towards
            // negative coordinates; then the two distances swap and so does the sign.
            float sign = -1;
            if (t1 > t2) {
                std::swap(t1, t2);
                sign = 1;
            }
            if (t1 > enter) {
                enter = t1;
                n = Vec3(0);
                n[i] = sign;
            }
            leave = std::min(leave, t2);
            if (enter > leave) return false;
        }
        if (n == Vec3(0)) {
            // Starts on the surface: take the face it sits on.
            int axis = 0;
            for (int i = 1; i < 3; ++i)
                if (std::abs(o[i]) / h[i] > std::abs(o[axis]) / h[axis]) axis = i;
            n[axis] = o[axis] < 0 ? -1.f : 1.f;
        }
        t = enter;
    } else {
        const float r = d.worldRadius;
        // Solves t² + 2bt + c = 0, which relies on v having unit length. With radius 1, o = (-5,
        // 0, 0) and v = +x, c is 24, b is -5 and disc is 1, so t = 5 - 1 = 4. A negative c means
        // the origin is inside, and a positive b that the ray heads away from the centre.
        const float c = glm::dot(o, o) - r * r;
        if (c < 0) return false;
        const float b = glm::dot(o, v);
        const float disc = b * b - c;
        if (b > 0 || disc < 0) return false;
        t = -b - std::sqrt(disc);
        if (t > maxDistance) return false;
        n = Normalized(o + v * t);
    }
    normal = ToVec(basis * ToBt(n));
    return t <= maxDistance;
}

// Expects a unit dir, so that t is the distance in world units. A static collider leaves the hit's
// rigidbody at its default.
RaycastHit MakeHit(const ColliderData& d, Vec3 origin, Vec3 dir, float t, Vec3 n) {
    RaycastHit h;
    h.distance = t;
    h.point = origin + dir * t;
    h.normal = n;
    h.collider = Ref<Collider>(d.collider);
    h.object = Ref<SceneObject>(&d.collider->Owner());
    if (d.body) h.rigidbody = Ref<Rigidbody>(d.body->rb);
    return h;
}

// Separating axes of two oriented boxes.
bool BoxesOverlap(Vec3 ca, const glm::mat3& ra, Vec3 ha, Vec3 cb, const glm::mat3& rb, Vec3 hb) {
    const Vec3 d = cb - ca;
    // Compares the distance between the centres along the axis with the sum of both boxes' half
    // widths on it. Two boxes of half size 1 with centres 2.5 apart on x are separated, as 2.5 >
    // 2; at exactly 2 they touch and count as overlapping.
    auto separated = [&](Vec3 axis) {
        float len = glm::length(axis);
        // The cross product of two parallel edges is nearly zero and gives no usable direction.
        // Skipping it loses nothing, because the face axes decide that case.
        if (len < 1e-6f) return false;
        axis /= len;
        float pa = 0, pb = 0;
        for (int i = 0; i < 3; ++i) {
            pa += std::abs(glm::dot(ra[i], axis)) * ha[i];
            pb += std::abs(glm::dot(rb[i], axis)) * hb[i];
        }
        return std::abs(glm::dot(d, axis)) > pa + pb;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(ra[i]) || separated(rb[i])) return false;
    // Face normals alone miss boxes that pass each other edge to edge, hence the nine cross
    // products of their edges.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(ra[i], rb[j]))) return false;
    return true;
}

// glm::mat3 is built from columns, so ra[i] and rb[i] in the overlap test are the box axes in
// world space.
glm::mat3 Basis(const btTransform& t) {
    const btMatrix3x3& m = t.getBasis();
    return glm::mat3(ToVec(m.getColumn(0)), ToVec(m.getColumn(1)), ToVec(m.getColumn(2)));
}

bool SphereTouches(const ColliderData& d, Vec3 center, float radius) {
    const btTransform pose = d.WorldPose();
    if (!d.isBox) return glm::length(ToVec(pose.getOrigin()) - center) <= radius + d.worldRadius;
    // Clamping the centre to the box gives the box's nearest point. For half size 1, a centre at x
    // = 3 has its nearest point at x = 1, so a radius of 2 just touches. A centre inside clamps to
    // itself, at distance 0.
    Vec3 local = ToVec(pose.invXform(ToBt(center)));
    Vec3 nearest = glm::clamp(local, -d.half, d.half);
    return glm::length(local - nearest) <= radius;
}

}  // namespace

Vec3 Physics::Gravity() { return World::Get().gravity; }

void Physics::SetGravity(Vec3 gravity) {
    World& w = World::Get();
    w.gravity = gravity;
    // Each body keeps the gravity version it was built from, so raising the counter marks them all
    // as out of date without visiting them.
    ++w.gravityVersion;
    w.MarkChanged();
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
    // Keeps both the array index and the shift below in range.
    if (a < 0 || a > 31 || b < 0 || b > 31) Fail("layer pair {} {} out of range 0..31", a, b);
    World& w = World::Get();
    if (collide) {
        // Both rows are written to keep the table symmetric, which lets GetLayerCollision read
        // just one of them.
        w.layerMasks[a] |= 1u << b;
        w.layerMasks[b] |= 1u << a;
    } else {
        w.layerMasks[a] &= ~(1u << b);
        w.layerMasks[b] &= ~(1u << a);
    }
    w.refilterAll = true;
    w.MarkChanged();
}

bool Physics::GetLayerCollision(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) Fail("layer pair {} {} out of range 0..31", a, b);
    return (World::Get().layerMasks[a] & (1u << b)) != 0;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    World& w = World::Get();
    const int ia = a.InstanceId(), ib = b.InstanceId();
    // Lower id first, the same order IsIgnored looks up, so the arguments can come either way
    // round. The pair is recorded even when the world has no data for a collider; only the
    // refilter marks are skipped then.
    const std::pair<int, int> key(std::min(ia, ib), std::max(ia, ib));
    if (ignore)
        w.ignored_.insert(key);
    else
        w.ignored_.erase(key);
    for (Collider* c : {&a, &b})
        if (ColliderData* d = w.Find(*c)) d->refilter = true;
    w.MarkChanged();
}

bool Physics::IsIgnoringCollision(const Collider& a, const Collider& b) {
    return World::Get().IsIgnored(a.InstanceId(), b.InstanceId());
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                            bool hitTriggers) {
    std::vector<RaycastHit> hits;
    Vec3 dir = Normalized(direction);
    // Written as a negation so that a NaN distance is rejected along with negative ones. A
    // distance of 0 is allowed.
    if (dir == Vec3(0) || !(maxDistance >= 0)) return hits;
    // Must come before the candidates are gathered, since a sync may move or rebuild the objects
    // they are found through.
    World::Get().SyncForQuery();
    const float length = std::min(maxDistance, kLongestRay);
    for (ColliderData* d : RayCandidates(ToBt(origin), ToBt(origin + dir * length), layerMask, hitTriggers)) {
        float t;
        Vec3 n;
        if (RayEnters(*d, origin, dir, length, t, n)) hits.push_back(MakeHit(*d, origin, dir, t, n));
    }
    // The hits arrive in id order and the sort is stable, so colliders hit at equal distance
    // always come out lowest id first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
    // Tests every candidate, since the broadphase does not give them by distance. On a miss the
    // caller's hit is left untouched.
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, bool hitTriggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, int layerMask,
                                           bool hitTriggers) {
    World::Get().SyncForQuery();
    std::vector<Collider*> out;
    const glm::mat3 r = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 h = glm::abs(halfExtents);
    // Half size of the world-aligned box around the rotated one: half extents (2, 1, 1) turned 90
    // degrees about z give (1, 2, 1).
    const Vec3 e = glm::abs(r[0]) * h.x + glm::abs(r[1]) * h.y + glm::abs(r[2]) * h.z;
    for (ColliderData* d : Candidates(ToBt(center - e), ToBt(center + e), layerMask, hitTriggers)) {
        const btTransform pose = d->WorldPose();
        bool hit;
        if (d->isBox) {
            hit = BoxesOverlap(center, r, h, ToVec(pose.getOrigin()), Basis(pose), d->half);
        } else {
            // Brings the sphere's centre into the query box's frame, where the nearest point of
            // the box is again a clamp.
            Vec3 local = glm::transpose(r) * (ToVec(pose.getOrigin()) - center);
            hit = glm::length(local - glm::clamp(local, -h, h)) <= d->worldRadius;
        }
        if (hit) out.push_back(d->collider);
    }
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, int layerMask, bool hitTriggers) {
    World::Get().SyncForQuery();
    std::vector<Collider*> out;
    const Vec3 e(std::abs(radius));
    for (ColliderData* d : Candidates(ToBt(center - e), ToBt(center + e), layerMask, hitTriggers))
        if (SphereTouches(*d, center, std::abs(radius))) out.push_back(d->collider);
    return out;
}

}  // namespace zn
