#include "PhysicsFixture.h"

namespace {

// Tears the scene down before static destruction begins, so that no object outlives the handle table.
class ClearSceneAtExit : public ::testing::Environment {
public:
    void TearDown() override { zn::Runtime::Quit(); }
};

[[maybe_unused]] ::testing::Environment* const kClearScene = ::testing::AddGlobalTestEnvironment(new ClearSceneAtExit);

}  // namespace
