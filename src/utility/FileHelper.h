#pragma once
// Where the game may write: the player's data folder.
#include <string>

class FileHelper {
public:
    // The writable data folder, without a trailing "/".
    static std::string GetWriteAblePath();
};

// A spare form of the shipped-data path.
class UtilityHelper {
public:
    // The data folder followed by "!/assets/".
    static std::string GetWriteAblePath();
};
