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
    virtual ~Ref() = default;

private:
    int refCount_ = 0;
};

// Strong pointer to a Ref-derived object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    explicit RefPtr(T* p) : ptr_(p) { acquire(); }
    RefPtr(const RefPtr& o) : ptr_(o.ptr_) { acquire(); }
    RefPtr(RefPtr&& o) noexcept : ptr_(std::exchange(o.ptr_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : ptr_(o.get())
    {
        acquire();
    }
    template <class U>
    RefPtr(RefPtr<U>&& o) noexcept : ptr_(o.detach())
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

// Allocates a Ref object; the only place engine and game code reach `new`.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// Two-phase construction: default-construct, then `init(args...)`.
// Returns null when init fails, so callers never see a half-built object.
template <class T, class... Args>
RefPtr<T> createWithInit(Args&&... args)
{
    RefPtr<T> obj(new T());
    if (!obj->init(std::forward<Args>(args)...)) {
        return nullptr;
    }
    return obj;
}

} // namespace sk
