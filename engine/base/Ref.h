#pragma once
// Intrusive reference counting for engine objects.
//
// Ownership rule: an object lives while somebody retains it — its parent node,
// a container, or a RefPtr field. `create()` functions return a RefPtr that holds
// the only reference; handing the object to a parent (addChild) keeps it alive
// after that temporary goes away.

#include <cassert>
#include <cstddef>
#include <utility>

namespace sk {

class Ref;
template <class T> class WeakRef;

namespace detail {
// Shared by an object and its weak references: it outlives the object until the
// last weak reference lets go, and reads null once the object is gone.
struct WeakCell {
    Ref* target;
    int holders; // the object (while alive) plus each weak reference
};
} // namespace detail

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refCount_; }
    void release()
    {
        assert(refCount_ > 0);
        if (--refCount_ == 0) {
            delete this;
        }
    }
    int referenceCount() const { return refCount_; }

protected:
    Ref() = default;
    virtual ~Ref()
    {
        if (weakCell_) {
            weakCell_->target = nullptr;
            dropCell(weakCell_);
        }
    }

private:
    template <class T> friend class WeakRef;

    detail::WeakCell* cell()
    {
        if (!weakCell_) weakCell_ = new detail::WeakCell { this, 1 };
        return weakCell_;
    }
    static void dropCell(detail::WeakCell* cell)
    {
        if (--cell->holders == 0) delete cell;
    }

    int refCount_ = 0;
    detail::WeakCell* weakCell_ = nullptr; // made when the first weak reference is taken
};

// Strong pointer to a Ref-derived object.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) { }
    explicit RefPtr(T* p)
        : ptr_(p)
    {
        acquire();
    }
    RefPtr(const RefPtr& o)
        : ptr_(o.ptr_)
    {
        acquire();
    }
    RefPtr(RefPtr&& o) noexcept
        : ptr_(std::exchange(o.ptr_, nullptr))
    {
    }
    template <class U>
    RefPtr(const RefPtr<U>& o)
        : ptr_(o.get())
    {
        acquire();
    }
    template <class U>
    RefPtr(RefPtr<U>&& o) noexcept
        : ptr_(o.detach())
    {
    }
    ~RefPtr() { drop(); }

    RefPtr& operator=(const RefPtr& o)
    {
        RefPtr(o).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept
    {
        RefPtr(std::move(o)).swap(*this);
        return *this;
    }
    RefPtr& operator=(std::nullptr_t)
    {
        drop();
        return *this;
    }

    // Re-points at a raw object (retaining it), e.g. one owned by a parent.
    void reset(T* p = nullptr) { RefPtr(p).swap(*this); }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    operator T*() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

    // Gives up the reference without releasing it (used by converting moves).
    T* detach() { return std::exchange(ptr_, nullptr); }
    void swap(RefPtr& o) noexcept { std::swap(ptr_, o.ptr_); }

private:
    void acquire()
    {
        if (ptr_) ptr_->retain();
    }
    void drop()
    {
        if (T* p = std::exchange(ptr_, nullptr)) p->release();
    }

    T* ptr_ = nullptr;
};

// Non-owning link to a Ref-derived object that reads as null once the object is
// gone, so neither side has to clear it by hand (a homing shot's target, a
// dialog's owner). Game-thread only, like the objects it points at.
template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) { }
    WeakRef(T* p)
        : cell_(p ? static_cast<Ref*>(p)->cell() : nullptr)
    {
        hold();
    }
    WeakRef(const WeakRef& o)
        : cell_(o.cell_)
    {
        hold();
    }
    WeakRef(WeakRef&& o) noexcept
        : cell_(std::exchange(o.cell_, nullptr))
    {
    }
    ~WeakRef() { let(); }

    WeakRef& operator=(const WeakRef& o)
    {
        WeakRef(o).swap(*this);
        return *this;
    }
    WeakRef& operator=(WeakRef&& o) noexcept
    {
        WeakRef(std::move(o)).swap(*this);
        return *this;
    }
    WeakRef& operator=(T* p)
    {
        WeakRef(p).swap(*this);
        return *this;
    }

    T* get() const { return cell_ && cell_->target ? static_cast<T*>(cell_->target) : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void swap(WeakRef& o) noexcept { std::swap(cell_, o.cell_); }

private:
    void hold()
    {
        if (cell_) ++cell_->holders;
    }
    void let()
    {
        if (auto* c = std::exchange(cell_, nullptr)) Ref::dropCell(c);
    }

    detail::WeakCell* cell_ = nullptr;
};

// Allocates a Ref object; the only place engine and game code reach `new`.
template <class T, class... Args> RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// Two-phase construction: default-construct, then `init(args...)`.
// Returns null when init fails, so callers never see a half-built object.
template <class T, class... Args> RefPtr<T> createWithInit(Args&&... args)
{
    RefPtr<T> obj(new T());
    if (!obj->init(std::forward<Args>(args)...)) {
        return nullptr;
    }
    return obj;
}

} // namespace sk
