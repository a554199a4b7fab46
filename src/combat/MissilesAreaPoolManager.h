#pragma once
// The pool of missile areas.
class MissilesAreaPoolManager {
public:
    // Builds the pool from the scene object "MissilesAreaResourcePool" when there is one.
    static void LoadAreaToPool();
    // Returns every missile area in use to the pool.
    static void DestroyAll();
};
