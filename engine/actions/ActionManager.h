#pragma once
// Runs every node's actions once a frame, in the order they were started.
//
// Actions of a paused target do not advance. Actions may be added and removed
// from anywhere, including from inside a running action (a CallFunc that stops
// its own sequence, a RemoveSelf): removal marks the slot and the pass sweeps it
// afterwards. An action started during the pass first advances in the next frame.
// The manager does not own targets; a node leaves it when destroyed.

#include "engine/actions/Action.h"
#include "engine/base/FlatSet.h"

#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace sk {

class ActionManager : public Ref {
public:
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    // Drops the target's entry too (its destructor calls this). Targets that only stop
    // their actions keep their entry, so running new ones later allocates nothing.
    void forgetTarget(const Node* target);
    // First running action of `target` with `tag`, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Slot {
        RefPtr<Action> action; // null once removed
        uint64_t pass; // the pass during which it was added (0: outside a pass)
    };
    struct Entry {
        Node* target; // null once the target left
        std::vector<Slot> slots;
        bool swept = true; // no emptied slot waits for the sweep
    };

    Entry* entryFor(const Node* target);
    const Entry* entryFor(const Node* target) const;
    void removeSlot(Entry& entry, size_t index);
    void clearSlots(Entry& entry);
    // An emptied slot or a target that left: the sweep after the pass visits only these.
    void markForSweep(Entry& entry);
    void stepEntry(size_t index, float dt);
    void sweep();

    std::vector<Entry> entries_;
    std::vector<size_t> unswept_; // entries with emptied slots
    size_t firstLeft_ = SIZE_MAX; // the first entry whose target left, if any
    std::vector<std::vector<Slot>> spareSlots_; // slot lists of entries gone, reused without allocating
    // The index's nodes come from this pool and go back to it, so targets coming
    // and going allocate nothing once it has grown.
    std::pmr::unsynchronized_pool_resource indexPool_;
    std::pmr::unordered_map<const Node*, size_t> index_ { &indexPool_ };
    FlatSet<const Node*> paused_;
    uint64_t pass_ = 0;
    bool updating_ = false;
    bool needsSweep_ = false;
};

} // namespace sk
