#pragma once
// The pool of missile areas.
class MissilesAreaPoolManager {
public:
    // Builds the pool from the scene object "MissilesAreaResourcePool" when there is one.
    static void LoadAreaToPool();
};
