#pragma once
// Playing effects by name from the effect pool: on an object or one of its bones, on a character's body parts,
// or at a point of the world.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class Effect {
public:
    using ObjRef = zn::Ref<zn::SceneObject>;

    // Plays the hit effect of an attack material on a hit material ("Hit" + AttMaterial + "To" + HitMaterial, with
    // "_big" for a heavy blow) at the point on the hit object.
    static void AutoPlayOnHitEffect(const std::string& AttMaterial, const std::string& HitMaterial, zn::Vec3 effpos,
                                    const ObjRef& hitObj, bool forword, bool isHeavyBlow);
    // Plays the effect at the object (at its child or bone `pointName` when found, at the top of its box when
    // showBoxTop); with effType above 0 on a character the effect also enters the character's effect list under
    // skillID. None when the effect cannot be made.
    static ObjRef PlayEffectByBindObj(const std::string& EffPrefabName, const ObjRef& GameObjectPos, bool IsFollow,
                                      bool IsUnScale, const std::optional<std::string>& pointName, int effType,
                                      int skillID, float delayTime, bool showBoxTop, bool skillEndDestroy);
    // Plays the effect on the character's body parts, showing `layer`.
    static void PlayEffectbyCharPart(const std::string& EffPrefabName, const ObjRef& targetObj, bool IsUnScale,
                                     int layer, int skillID, float delayTime, bool isStatus);
    // Plays the effect at a point of the world, turned about the vertical axis when not forword.
    static ObjRef PlayEffectByWorldPos(const std::string& EffPrefabName, zn::Vec3 worldPos, const ObjRef& targetObj,
                                       bool IsUnScale, bool forword, int skillID, float delayTime, bool isStatus);
    // Plays the effect at a point of the camera's view (x and y from 0 to 1, z the distance from the camera).
    static ObjRef PlayEffectByViewPos(const std::string& EffPrefabName, zn::Vec3 viewPos, const ObjRef& Obj,
                                      bool IsUnScale, int skillID, float delayTime);
    // Plays the effect at a screen point in pixels (z the distance from the camera).
    static ObjRef PlayEffectByScreenPos(const std::string& EffPrefabName, zn::Vec3 ScreenPos, const ObjRef& Obj,
                                        bool IsUnScale, int skillID, float delayTime);
    // The killing-hit effect of a pair of materials; it plays nothing.
    static void AutoPlayOnHitDeadEffect(const std::string& AttMaterial, const std::string& HitMaterial, zn::Vec3 effpos,
                                        const ObjRef& hitObj, bool forword);
    // The object exists and is tagged "Player".
    static bool IsPlayerEffect(const ObjRef& obj);
};
