// Scene and template files: to be written.
#include "engine/core/Check.h"
#include "engine/core/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace zn {
namespace detail {
void FinishSceneLoad() {}
Json RefToJson(const Object*) { return Json(); }
}  // namespace detail
std::shared_ptr<AsyncRequest> Scene::Load(std::string_view) { Fail("scene files are not built yet"); }
bool Scene::LoadNow(std::string_view) { return false; }
bool Scene::Exists(std::string_view) { return false; }
}  // namespace zn
