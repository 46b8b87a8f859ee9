#pragma once
// A run's list of entities of one kind: a contiguous array walked by index.
//
// Removing an entity takes it off the screen at once and leaves an empty slot,
// so a pass may remove (and append) while it walks; sweep() closes the gaps
// afterwards without reallocating.

#include "engine/base/Ref.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class T> class EntityList {
public:
    explicit EntityList(size_t capacity = 64) { entities_.reserve(capacity); }

    size_t size() const { return entities_.size(); }
    // Null for a removed slot that was not swept yet.
    T* operator[](size_t index) const { return entities_[index].get(); }
    // Entities still in the list.
    size_t count() const
    {
        return static_cast<size_t>(std::count_if(
            entities_.begin(), entities_.end(), [](const sk::RefPtr<T>& e) { return e != nullptr; }));
    }

    void add(T* entity) { entities_.emplace_back(entity); }
    // Off the screen and out of the list (the slot stays empty until sweep()).
    void remove(size_t index)
    {
        if (T* entity = entities_[index].get()) {
            sk::RefPtr<T> keep(entity); // the parent may hold the last other reference
            entities_[index] = nullptr;
            entity->removeFromParent();
        }
    }
    // Out of the list, left where it is on the screen (the slot stays empty until sweep()).
    sk::RefPtr<T> take(size_t index) { return std::exchange(entities_[index], nullptr); }
    void sweep()
    {
        std::erase_if(entities_, [](const sk::RefPtr<T>& e) { return e == nullptr; });
    }
    void clear()
    {
        for (size_t i = 0; i < entities_.size(); ++i)
            remove(i);
        entities_.clear();
    }

private:
    std::vector<sk::RefPtr<T>> entities_;
};
