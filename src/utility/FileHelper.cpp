/*
 * Builds both paths as strings from the engine's user and content folders.
 */
#include "utility/FileHelper.h"

#include "engine/core/Paths.h"

std::string FileHelper::GetWriteAblePath() { return zn::Paths::User().string(); }

std::string UtilityHelper::GetWriteAblePath() { return zn::Paths::Content().string() + "!/assets/"; }
