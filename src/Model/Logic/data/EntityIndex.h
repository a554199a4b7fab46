#pragma once
// Rows of one record type grouped under one, two or three integer keys, for lookups by what a row belongs to
// rather than by its own ID. An index is filled from all rows of its table in table order; a key of -1 leaves the
// row out, so a row whose key really is -1 is never found. A lookup hands out the index's own list, never a copy.
#include <memory>
#include <unordered_map>
#include <vector>

#include "Model/Logic/data/LBase.h"

namespace Model::Logic {

// What the secondary indexes share, so that the indexes over one record type can be dropped together.
class EntityIndexBase {
public:
    virtual ~EntityIndexBase() = default;
    // Set from the start of Init until Clear; an index whose table failed to load stays set and empty.
    bool IsInit = false;
    virtual void Clear() = 0;
};

template <class T>
class EntityOneIndex : public EntityIndexBase {
public:
    using List = std::vector<std::shared_ptr<T>>;

    template <class Key>
    void Init(Key createkey) {
        StartInit();
        auto rows = LBase::ListAll<T>();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const int key = createkey(*it);
            if (key == kSkip) continue;
            entityCache[key].push_back(it.Shared());
        }
    }

    const List* ListBy(int key) const {
        auto it = entityCache.find(key);
        return it == entityCache.end() ? nullptr : &it->second;
    }

    void Clear() override {
        entityCache.clear();
        IsInit = false;
    }

    std::unordered_map<int, List> entityCache;

private:
    static constexpr int kSkip = -1;
    void StartInit() {
        IsInit = true;
        entityCache.clear();
    }
};

template <class T>
class EntityTwoIndex : public EntityIndexBase {
public:
    using List = std::vector<std::shared_ptr<T>>;

    template <class Key1, class Key2>
    void Init(Key1 onekey, Key2 twokey) {
        StartInit();
        auto rows = LBase::ListAll<T>();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const int k1 = onekey(*it);
            if (k1 == kSkip) continue;
            // The entry of the first key is made even when the second key then leaves the row out.
            auto& second = entityCache[k1];
            const int k2 = twokey(*it);
            if (k2 == kSkip) continue;
            second[k2].push_back(it.Shared());
        }
    }

    const List* ListBy(int key1, int key2) const {
        auto it = entityCache.find(key1);
        if (it == entityCache.end()) return nullptr;
        auto in = it->second.find(key2);
        return in == it->second.end() ? nullptr : &in->second;
    }

    void Clear() override {
        entityCache.clear();
        IsInit = false;
    }

    std::unordered_map<int, std::unordered_map<int, List>> entityCache;

private:
    static constexpr int kSkip = -1;
    void StartInit() {
        IsInit = true;
        entityCache.clear();
    }
};

template <class T>
class EntityThreeIndex : public EntityIndexBase {
public:
    using List = std::vector<std::shared_ptr<T>>;

    template <class Key1, class Key2, class Key3>
    void Init(Key1 keyfunc1, Key2 keyfunc2, Key3 keyfunc3) {
        StartInit();
        auto rows = LBase::ListAll<T>();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const int k1 = keyfunc1(*it);
            if (k1 == kSkip) continue;
            auto& second = entityCache[k1];
            const int k2 = keyfunc2(*it);
            if (k2 == kSkip) continue;
            auto& third = second[k2];
            const int k3 = keyfunc3(*it);
            if (k3 == kSkip) continue;
            third[k3].push_back(it.Shared());
        }
    }

    const List* ListBy(int key1, int key2, int key3) const {
        auto it = entityCache.find(key1);
        if (it == entityCache.end()) return nullptr;
        auto in = it->second.find(key2);
        if (in == it->second.end()) return nullptr;
        auto last = in->second.find(key3);
        return last == in->second.end() ? nullptr : &last->second;
    }

    void Clear() override {
        entityCache.clear();
        IsInit = false;
    }

    std::unordered_map<int, std::unordered_map<int, std::unordered_map<int, List>>> entityCache;

private:
    static constexpr int kSkip = -1;
    void StartInit() {
        IsInit = true;
        entityCache.clear();
    }
};

}  // namespace Model::Logic
