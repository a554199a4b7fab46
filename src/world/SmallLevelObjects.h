#pragma once
// Small level objects of a gate: seats and beds that NPCs use, the saved on-off state of conditional objects, the
// tutorial's scarecrow and the art roots whose animations the gate culls by distance.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "presentation/SpringBone.h"
#include "world/ObjStatus.h"

namespace Model::Entity {
class EGameCondition;
}

class ChairObj : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // ---- Resting NPCs ----
    // An NPC has chosen it.
    bool IsBeTaken = false;
};

class BedObj : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // ---- Resting NPCs ----
    // An NPC has chosen it.
    bool IsBeTaken = false;
};

class TeachMonsterObj : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};

class BlockArtRoot : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};

// A treasure chest of the scene; its row kind mounts nothing, and it has no behaviour of its own.
class TreasureChestObj : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};

// A film placed in a gate. It never reports itself finished, so whoever waits on it decides when to go on.
class MovieObj : public zn::Component {
public:
    bool IsStarted = false;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnFirstFrame() override { IsStarted = true; }
    bool IsPlayeComplated() const { return false; }
};

// What an NPC of the scene says: the words, their sound and the object that speaks them.
class NpcSayCtr : public zn::Component {
public:
    std::string SayContent;
    std::string SaySound;
    std::string SayObjName;
    float SaySoundLength = 0;
    zn::Ref<zn::SceneObject> SayObj;
    std::string OneEventID;
    float CurrentPlayTime = 0;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SayContent", &NpcSayCtr::SayContent)("SaySound", &NpcSayCtr::SaySound)("SayObjName", &NpcSayCtr::SayObjName);
        f("SaySoundLength", &NpcSayCtr::SaySoundLength)("SayObj", &NpcSayCtr::SayObj);
        f("OneEventID", &NpcSayCtr::OneEventID);
    }
};
