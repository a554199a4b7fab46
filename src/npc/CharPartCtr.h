#pragma once
// A body part of a boss or monster: an object of its own (layer 12) that takes hits for the character it belongs
// to. Statuses aimed at a part go to its owner character.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Model::Entity {
class ECharPart;
}

class CharPartCtr : public zn::Component {
public:
    // The character the part belongs to.
    zn::Ref<zn::SceneObject> CharObj;
    // The damage scale of the part; above 0 while the part is live.
    float CurrentScale = 0;
    // The part's row.
    std::shared_ptr<Model::Entity::ECharPart> CharPartEntity;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("CharObj", &CharPartCtr::CharObj)("CurrentScale", &CharPartCtr::CurrentScale);
    }

    // What hits and skill events do to a part.
    // Binds the part to its row: life, damage scale, trigger or (blocking enemies of a monster) solid collider,
    // and the life time after which the part destroys its object.
    void Init(const std::shared_ptr<Model::Entity::ECharPart>& eCharPart);
    // Changes the part's own life by change.
    void ChangeLife(int change);
    // The damage scale becomes `scale` for `time` seconds, then returns to the previous value.
    void ChangePartDamageScale(float time, float scale);
    // Binds the part to its row by the part's name.
    void Init();

    // ---- The part's own life and its temporary damage scale ----
    // May go below 0.
    float CurrentLife = 0;
    // The death events have run.
    bool IsDead = false;
    // The scale to give back when a temporary change runs out; -1 for none.
    float OldScale = -1;
    // Seconds left of a temporary scale change; kept at or above -1.
    float ChangeScaleTime = 0;
    // Seconds the part has existed.
    float CurrentLifeTime = 0;
    // Runs the part's death events once, with the part as their sender.
    void CharPartDead();
    // Counts the temporary scale and the part's life time down; ends the part once its row's time is over.
    void OnFrame() override;
    // Moves the part's object to the layer of body parts.
    void OnFirstFrame() override;
};
