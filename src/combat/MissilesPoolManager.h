#pragma once
// The pool of missiles.
class MissilesPoolManager {
public:
    // Builds the pool from the scene object "MissilesResourcePool" when there is one.
    static void LoadToPool();
    // Returns every missile in use to the pool.
    static void DestroyAll();
};
