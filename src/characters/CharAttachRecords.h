#pragma once
// What a character controller keeps of the things attached to its character: the effects and sounds that skills
// and statuses play on it, and the characters it summoned. The objects are pooled: an effect, sound or summoned
// character goes back to its pool and comes out again for someone else while the record still names it. So each
// record also keeps the mark of the use it means (the pool turn of the effect or sound controller, the summon's
// character controller, which the character pool destroys on return), and treats the object as gone once the mark
// no longer matches.
#include <cstdint>

#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}
class CharCtr;

// One attached effect.
class EffectInfo {
public:
    // The skill that played the effect, or the status for a status effect; 0 when it has no owner.
    int CasterID = 0;
    // 1 a skill effect that follows the character, 2 a status effect, 3 a skill effect left in place, 0 an effect
    // turned loose.
    int type = 0;
    // Seconds it still lives once its owner ends.
    float DestoryDelayTime = 0;
    zn::Ref<zn::SceneObject> effObj;
    // The pool turn of the effect's controller when the record was made.
    uint32_t effTurn = 0;
    bool isHitEffect = false;
    // The effect also ends at a real skill end.
    bool skillEndDestroy = false;

    // The object exists and is still the use this record was made for.
    bool IsCurrent() const;
};

// One attached sound.
class SoundInfo {
public:
    int CasterID = 0;
    float DestoryDelayTime = 0;
    zn::Ref<zn::SceneObject> effObj;
    // The pool turn of the sound's controller when the record was made.
    uint32_t effTurn = 0;

    bool IsCurrent() const;
};

// One summoned or raised character.
class SummonEntry {
public:
    zn::Ref<zn::SceneObject> obj;
    // Its controller when it was recorded; the character pool destroys it when the character goes back.
    zn::Ref<CharCtr> ctr;

    bool IsCurrent() const;
};
