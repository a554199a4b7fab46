#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"

namespace {

// Tears the scene down before the program ends, as the game does when it quits.
class QuitAtEnd : public ::testing::Environment {
public:
    void TearDown() override { zn::Runtime::Quit(); }
};

[[maybe_unused]] const auto* const kQuitAtEnd = ::testing::AddGlobalTestEnvironment(new QuitAtEnd);

}  // namespace
