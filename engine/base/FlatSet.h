#pragma once
// A small set kept as a sorted vector. Inserting and erasing reuse the
// vector's storage, so a set whose members come and go every frame (paused
// nodes leaving and re-entering the stage) allocates only when it grows past
// its largest size so far.

#include <algorithm>
#include <functional>
#include <vector>

namespace sk {

template <class T> class FlatSet {
public:
    void insert(const T& value)
    {
        const auto at = std::lower_bound(values_.begin(), values_.end(), value, std::less<T>());
        if (at == values_.end() || *at != value) values_.insert(at, value);
    }
    void erase(const T& value)
    {
        const auto at = std::lower_bound(values_.begin(), values_.end(), value, std::less<T>());
        if (at != values_.end() && *at == value) values_.erase(at);
    }
    bool contains(const T& value) const
    {
        return std::binary_search(values_.begin(), values_.end(), value, std::less<T>());
    }

private:
    std::vector<T> values_;
};

} // namespace sk
