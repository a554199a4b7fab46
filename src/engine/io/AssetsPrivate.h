#pragma once
// Inside the engine: asset loads that report failure by throwing instead of logging, so that a file that names an
// asset (a scene naming a template) can report one error with its own place.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace zn::detail {

// Throws zn::Error naming the address and what went wrong.
std::shared_ptr<void> LoadAssetOrThrow(const std::type_info& type, std::string_view address);
// Normalises without logging; `why` says what is wrong when it answers false.
bool NormalizeAddress(std::string_view address, std::string& out, std::string& why);

}  // namespace zn::detail
