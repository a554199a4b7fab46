#pragma once
// The pool of sound objects.
class AudioPoolManager {
public:
    // Builds the pool from the scene object "AudioResourcePool" when there is one.
    static void LoadAudioToPool();
};
