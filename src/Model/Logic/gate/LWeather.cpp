#include "Model/Logic/gate/LWeather.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {
void LWeather::LoadWeather(const zn::Ref<zn::SceneObject>&) { NotBuilt("LWeather::LoadWeather"); }
}  // namespace Model::Logic
