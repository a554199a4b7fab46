#include "characters/SensorSupport.h"

#include <utility>

#include "engine/physics/Physics.h"

namespace sensors {

void PutOnSensorLayer(zn::SceneObject& sensor, int layer) {
    // What one sensor finds on another is nothing it reacts to, nor is an attack area or a missile (and an area
    // takes nothing from a sensor), and the ground sensors look for level geometry only; everything else keeps
    // meeting the sensors as before.
    static constexpr std::pair<int, int> kApart[] = {
        {Layer::CharacterSensor, Layer::CharacterSensor}, {Layer::CharacterSensor, Layer::GroundSensor},
        {Layer::GroundSensor, Layer::GroundSensor},       {Layer::GroundSensor, Layer::Character},
        {Layer::CharacterSensor, Layer::AttackArea},      {Layer::GroundSensor, Layer::AttackArea}};
    for (const auto& [a, b] : kApart)
        if (zn::Physics::GetLayerCollision(a, b)) zn::Physics::SetLayerCollision(a, b, false);
    if (sensor.Layer() != layer) sensor.SetLayer(layer);
}

}  // namespace sensors
