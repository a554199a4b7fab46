#pragma once
// One cached table: rows in the order they were added (the order of the table text after a load), with a hashed
// index by key. Rows are held by shared pointers, so a row a caller keeps stays valid even if the table is
// replaced, and its address never moves.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Quarn/CacheDB/IData.h"

namespace Quarn::CacheDB {

using Row = std::shared_ptr<IData>;
using Rows = std::vector<Row>;

// A typed view over a table's live rows; converting costs nothing, so it is done per element as the view is walked.
template <class T>
class RowsView {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;
        explicit Iterator(Rows::const_iterator it) : it_(it) {}
        T& operator*() const { return static_cast<T&>(**it_); }
        T* operator->() const { return static_cast<T*>(it_->get()); }
        Iterator& operator++() { return ++it_, *this; }
        Iterator operator++(int) { return Iterator(it_++); }
        bool operator==(const Iterator& o) const { return it_ == o.it_; }
        // The shared row itself, for callers that keep it.
        std::shared_ptr<T> Shared() const { return std::static_pointer_cast<T>(*it_); }

    private:
        Rows::const_iterator it_;
    };

    RowsView() = default;
    explicit RowsView(const Rows* rows) : rows_(rows) {}
    Iterator begin() const { return Iterator(Source().begin()); }
    Iterator end() const { return Iterator(Source().end()); }
    size_t size() const { return Source().size(); }
    bool empty() const { return Source().empty(); }
    T& operator[](size_t i) const { return static_cast<T&>(*Source()[i]); }
    std::shared_ptr<T> Shared(size_t i) const { return std::static_pointer_cast<T>(Source()[i]); }

private:
    const Rows& Source() const {
        static const Rows none;
        return rows_ ? *rows_ : none;
    }
    const Rows* rows_ = nullptr;
};

class DBTable {
public:
    // Empties the table and fills it with the rows in order. Rows whose ID is 0 are filed under 1, 2, ... in
    // their order and keep reporting 0. A key that is taken stops the load with an error; the rows filed before
    // it stay.
    void Load(const Rows& data);
    // The row filed under the key, or null. Key 0 never holds a row.
    Row Get(int id) const;
    // The live rows in table order. Nothing changes a table while the game runs, so walking it unlocked is safe.
    const Rows& GetAll() const;
    template <class T>
    RowsView<T> GetAll() const {
        return RowsView<T>(&GetAll());
    }
    // Files the row under its ID: replaces the row held under that key in its place, or appends it.
    void Save(const Row& obj);
    // 0 when a row was removed, -1 when no row had the key.
    int Delete(int id);
    size_t Count() const;

    mutable std::mutex TableLock;

private:
    Rows rows_;
    std::unordered_map<int, size_t> index_;  // key -> position in rows_
    std::vector<int> keys_;                  // key of each row, beside rows_
};

// The full name of a row's record type, namespaces included, as messages show it.
std::string FullTypeName(const std::type_info& type);

}  // namespace Quarn::CacheDB
