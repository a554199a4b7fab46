#pragma once
// A content folder of its own for each test.
#include "support/ContentFolder.h"

namespace toolbox {
using zn::test::ContentFolder;
}  // namespace toolbox
