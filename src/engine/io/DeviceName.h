#pragma once
// The graphics device's name in a driver's renderer text.
#include <string>
#include <string_view>

namespace zn {

// The name without what the driver adds after it: some add the bus and the instruction set ("/PCIe/SSE2"),
// others their own details in brackets at the end ("(polaris10, LLVM 15.0.6, DRM 3.49)"). A mark inside the name
// ("Radeon(TM)") stays.
std::string DeviceNameOf(std::string_view renderer);

}  // namespace zn
