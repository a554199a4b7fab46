#pragma once
// Private to the physics module: the world behind Rigidbody, the colliders and Physics.
//
// Each static collider and each trigger is a collision object of its own. A body is one rigid body whose compound
// shape holds its solid colliders; its triggers follow it as kinematic objects without contact response, so that
// every collider keeps its own layer, trigger flag and reports. Scene-side changes (fields, layers, transforms) are
// picked up by Sync, which runs before every step and every query.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace zn::physics {

struct BodyData;

// Bodies enter Bullet with their mass times this, forces and impulses likewise, so that nothing changes but the
// units. Bullet's solver takes a body whose inverse mass is about 1e-7 or less for an immovable one and drops its
// contacts with static colliders; push boxes of 5e9 would fall through the floor.
constexpr float kMassScale = 1e-3f;

// What a Bullet collision object stands for; kept in its user index.
enum ObjectKind : int { kLeafObject = 1, kBodyObject = 2 };

struct ColliderData {
    Collider* collider = nullptr;
    int id = 0;  // the component's instance id: orders everything that must not depend on addresses
    bool isBox = true;
    BodyData* body = nullptr;  // the body it belongs to, or null when static
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> leaf;          // static colliders and triggers
    int childIndex = -1;                              // a solid collider of a body: its place in the compound
    btTransform offset = btTransform::getIdentity();  // pose relative to its body
    // What the world was built from, compared with the fields before every step.
    bool trigger = false;
    int layer = 0;
    Vec3 center{0};
    Vec3 size{0};
    float radius = 0;
    Vec3 scale{1};
    Vec3 half{0};  // box half size in world units
    float worldRadius = 0;
    bool poseDirty = true;
    bool rebuild = true;
    bool refilter = false;
    // Static solids that touch this one, for the seam test; valid while neighborsVersion matches the world's.
    std::vector<ColliderData*> neighbors;
    int neighborsVersion = -1;

    bool IsStaticSolid() const { return !body && !trigger; }
    // Whether its collision object holds no other collider: a leaf, or the only solid of its body.
    bool SoleOfItsObject() const;
    // The world pose of the shape's centre, as the simulation has it.
    btTransform WorldPose() const;
};

struct BodyData {
    Rigidbody* rb = nullptr;
    int id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> placeholder;
    std::vector<ColliderData*> solids;    // in compound order
    std::vector<ColliderData*> triggers;  // leaves that follow the body
    bool poseDirty = true;
    bool rebuild = true;
    bool refilter = false;
    bool inWorld = false;
    // Fields the body was built from.
    float mass = -1;
    bool kinematic = false;
    bool useGravity = true;
    int constraints = -1;
    bool continuous = false;
    int gravityVersion = -1;
    // A pending kinematic move.
    bool hasMove = false;
    btVector3 movePosition{0, 0, 0};
    // A bounce that the sweep took from the solver: the surface normal and the speed to leave it with.
    std::pair<btVector3, float> bounce{btVector3(0, 0, 0), 0.f};
};

inline bool ColliderData::SoleOfItsObject() const {
    return leaf != nullptr || (body && childIndex >= 0 && body->solids.size() == 1);
}

// A pair of colliders that touch, lower instance id first.
struct PairKey {
    int a = 0, b = 0;
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;  // NOLINT(modernize-use-nullptr): no pointer here
};

struct Touch {
    Ref<Collider> a, b;
    Vec3 point{0};
    Vec3 normal{0};  // from b towards a
    Vec3 velocityA{0}, velocityB{0};
    int points = 0;
};

enum class SeamResult { Keep, Replace, Drop };

class DynamicsWorld;
class PairFilter;

class World {
public:
    static World& Get();
    ~World();

    // Registration from the components' callbacks.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c, bool forgetIgnores);
    void ColliderMoved(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void BodyMoved(Rigidbody& rb);
    ColliderData* Find(const Collider& c);
    BodyData* Find(const Rigidbody& rb);
    // The body data, created on demand so that velocities can be set before the first step.
    btRigidBody* BodyOf(const Rigidbody& rb);

    void Sync();
    // A broadphase pair of which at least one side is a trigger: records the overlaps of its colliders for the
    // step's touches, in place of contact points.
    void TriggerPair(const btCollisionObject* x, const btCollisionObject* y);
    void BeginTriggerPairs() { triggerTouches_.clear(); }
    // For queries: a sync when anything was registered, moved or re-filtered since the last one. Fields written
    // without a transform change reach the world at the next step.
    void SyncForQuery() {
        if (changed_) Sync();
    }
    void MarkChanged() { changed_ = true; }
    void BeforeSteps();
    void Simulate(float step);
    void ReportContacts();

    // Filtering shared by the broadphase, the compound children and the queries.
    bool Collides(const ColliderData& a, const ColliderData& b) const;
    bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    bool IsIgnored(int a, int b) const {
        return !ignored_.empty() && ignored_.count({std::min(a, b), std::max(a, b)}) != 0;
    }

    // Whether a contact on a static box at `point`, facing out along `normal`, lies on faces that other static
    // solids cover: an inner seam of a floor or wall rather than an edge that a body can hit. `open` receives the
    // uncovered face to use instead when there is one.
    SeamResult Seam(ColliderData& box, btVector3 point, btVector3 normal, const ColliderData& mover, btVector3& open);
    bool FaceCovered(ColliderData& box, btVector3 point, btVector3 face, const ColliderData& mover);

    btBroadphaseInterface* Broadphase();
    ColliderData* ColliderOfPoint(const btCollisionObject* o, int childIndex) const;

    Vec3 gravity{0, -9.81f, 0};
    int gravityVersion = 0;
    bool refilterAll = false;
    uint32_t layerMasks[32];
    // Pairs of instance ids, lower first. Asked for every pair the broadphase finds, so hashed.
    struct IdPairHash {
        size_t operator()(const std::pair<int, int>& p) const noexcept {
            return std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(p.first)) << 32) |
                                         static_cast<uint32_t>(p.second));
        }
    };
    std::unordered_set<std::pair<int, int>, IdPairHash> ignored_;

private:
    World();
    void EnsureWorld();
    void DestroyWorld();
    void UpdateMembership(ColliderData& d);
    void RebuildCollider(ColliderData& d);
    void RemoveFromWorld(ColliderData& d);
    void RebuildBody(BodyData& b);
    void ApplyBodyFields(BodyData& b);
    void Teleport(BodyData& b);
    void PlaceLeaf(ColliderData& d);
    void FollowBody(BodyData& b);
    void PollFields(ColliderData& d);
    void PollBody(BodyData& b);
    void SweepFastBodies(float step);
    void WriteBack(float step);
    void CollectTouches();
    void Deliver(const PairKey& key, const Touch& t, int kind);
    btTransform ObjectPose(const SceneObject& o) const;

    friend class DynamicsWorld;
    friend class PairFilter;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> world_;

    std::map<int, std::unique_ptr<ColliderData>> colliders_;
    std::map<int, std::unique_ptr<BodyData>> bodies_;
    std::vector<ColliderData*> order_;  // colliders_ in id order, rebuilt when it changes
    std::unordered_map<const Collider*, ColliderData*> byCollider_;
    std::unordered_map<const Rigidbody*, BodyData*> byBody_;
    bool membershipAll_ = true;
    bool resetPending_ = false;
    bool changed_ = true;
    int staticVersion_ = 0;  // grows whenever a static solid is added, moved or removed
    const BodyData* writingBack_ = nullptr;

    // The touches of the last step in key order, and the buffer the next step's are gathered in.
    std::vector<std::pair<PairKey, Touch>> touching_;
    std::vector<std::pair<PairKey, Touch>> gathered_;
    // A step's contact points in the order Bullet gives them, and the runs of consecutive points of one pair.
    struct TouchPoint {
        Vec3 normal;  // from the pair's second collider towards its first
        Vec3 point;
    };
    struct TouchRun {
        PairKey key;
        const ColliderData* first = nullptr;  // the lower instance id
        const ColliderData* second = nullptr;
        int begin = 0, count = 0;
    };
    std::vector<TouchPoint> touchPoints_;
    std::vector<TouchRun> touchRuns_;
    // The overlaps of trigger pairs found in the step, in the order their pairs were processed.
    struct TriggerTouch {
        const ColliderData* a = nullptr;
        const ColliderData* b = nullptr;
        Vec3 normal{0};  // from b towards a
        Vec3 point{0};
    };
    std::vector<TriggerTouch> triggerTouches_;
    struct Report {
        PairKey key;
        Touch touch;
        int kind;  // 0 enter, 1 stay, 2 exit
    };
    std::vector<Report> reports_;
    std::vector<Report> spareReports_;        // the buffer the next step reports into
    std::vector<Ref<Component>> recipients_;  // a stack: deliveries may nest

public:
    // Positions before the step, for the freeze bits.
    std::vector<std::pair<BodyData*, btTransform>> preStep_;
};

// Every new broadphase pair passes World::PairAllowed.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return World::Get().PairAllowed(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                        static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

// Runs the seam filter and the material rules on every contact right after detection, before the solver sees it.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void performDiscreteCollisionDetection() override {
        World::Get().BeginTriggerPairs();
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        FilterContacts();
    }

private:
    void FilterContacts();
};

// Bullet's narrow phase for pairs of solids; trigger pairs go to World::TriggerPair. Installed on the dispatcher.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
// Layers and ignored pairs between the children of compounds; installed as Bullet's child pair callbacks.
bool ChildPairCallback(const btCollisionShape* a, const btCollisionShape* b);
// Whether a rotation only swaps or flips axes, so that bounding boxes are exact.
bool AxisAligned(const btMatrix3x3& m);

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace zn::physics
