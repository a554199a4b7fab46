#pragma once
// The pool of attack areas, filled once per run under the persistent pool root.
class SkillAreaPoolManager {
public:
    // Later calls do nothing.
    static void LoadToPools();
    // Returns every attack area in use to the pool (layer 9).
    static void DestroyAll();
};
