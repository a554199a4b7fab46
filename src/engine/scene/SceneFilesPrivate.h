#pragma once
// Inside the engine: reading object templates, for the asset loader of ".object" files.
#include <memory>

#include "engine/io/Assets.h"

namespace zn {
class SceneObject;
namespace detail {

// Builds the template that the file describes, outside the scene. Throws zn::Error naming the file and the place.
std::shared_ptr<SceneObject> ReadTemplate(const AssetFile& file);

}  // namespace detail
}  // namespace zn
