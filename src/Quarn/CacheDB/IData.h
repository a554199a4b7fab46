#pragma once
// The base of every cached row: the integer key the table cache files it under.
namespace Quarn::CacheDB {

class IData {
public:
    virtual ~IData() = default;
    int ID = 0;
};

}  // namespace Quarn::CacheDB
