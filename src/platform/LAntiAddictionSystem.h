#pragma once
// The play-time limits for minors in the China edition.
#include <memory>

class LoginBackData;

class LAntiAddictionSystem {
public:
    // The login answer of the player being limited.
    static inline std::shared_ptr<LoginBackData> LoginState;

    static void Load();
    static void Save();
};
