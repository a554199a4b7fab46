// Objects still standing when the test program exits would be torn down after the handle table they live in;
// tearing the scene down after every test keeps the exit clean.
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"

namespace {

class EmptySceneAtExit : public ::testing::Environment {
public:
    void TearDown() override { zn::Runtime::Quit(); }
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new EmptySceneAtExit);

}  // namespace
