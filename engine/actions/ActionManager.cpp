/*
 * Keeps one entry per target, each with a list of action slots, and steps them all in update().
 * The index maps a target to its position in the entry list. During a pass nothing is erased:
 * removed actions leave empty slots and departed targets leave entries with a null target, so
 * positions stay valid while actions add and remove others. sweep() then closes the gaps and
 * corrects the index. Code that runs actions must look entries up again by position, since adding
 * a target can reallocate the list.
 */
#include "engine/actions/ActionManager.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace sk {

namespace {
constexpr size_t kSlotsPerTarget = 4;
}

void ActionManager::addAction(Action* action, Node* target)
{
    if (!action || !target) return;
    Entry* entry = entryFor(target);
    if (!entry) {
        index_[target] = entries_.size();
        std::vector<Slot> slots;
        if (!spareSlots_.empty()) {
            slots = std::move(spareSlots_.back());
            spareSlots_.pop_back();
        }
        // Room for the few actions a target runs at once, so a reused list seldom grows.
        slots.reserve(kSlotsPerTarget);
        entry = &entries_.emplace_back(Entry { target, std::move(slots) });
    }
    // The stamp lets stepEntry() skip an action added during the running pass. Passes count from
    // 1, so 0 matches none of them. The slot holds its reference before the action is started.
    entry->slots.push_back({ RefPtr<Action>(action), updating_ ? pass_ : 0 });
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    if (!action) return;
    // A cancelled action has a null target, which has no entry, so removing it again does nothing.
    if (Entry* entry = entryFor(action->getTarget())) {
        for (size_t i = 0; i < entry->slots.size(); ++i) {
            if (entry->slots[i].action == action) {
                removeSlot(*entry, i);
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target)
{
    if (Entry* entry = entryFor(target)) {
        // Emptied slots may still be in the list during a pass, hence the null check. Only the
        // first match is removed.
        for (size_t i = 0; i < entry->slots.size(); ++i) {
            if (entry->slots[i].action && entry->slots[i].action->getTag() == tag) {
                removeSlot(*entry, i);
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target)
{
    if (Entry* entry = entryFor(target)) clearSlots(*entry);
}

void ActionManager::forgetTarget(const Node* target)
{
    Entry* entry = entryFor(target);
    if (!entry) return;
    clearSlots(*entry);
    // The entry stays in place until the sweep, but leaves the index now, so a new node at the
    // same address gets an entry of its own.
    entry->target = nullptr;
    firstLeft_ = std::min(firstLeft_, static_cast<size_t>(entry - entries_.data()));
    index_.erase(target);
}

void ActionManager::markForSweep(Entry& entry)
{
    needsSweep_ = true;
    // The flag puts an entry on the list once, however many of its slots are emptied before the
    // sweep.
    if (!entry.swept) return;
    entry.swept = false;
    unswept_.push_back(static_cast<size_t>(&entry - entries_.data()));
}

void ActionManager::clearSlots(Entry& entry)
{
    // The pass may be inside one of these actions: the slots are emptied, not erased.
    for (Slot& slot : entry.slots) {
        if (slot.action) slot.action->cancel();
        slot.action = nullptr;
    }
    markForSweep(entry);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (const Entry* entry = entryFor(target)) {
        for (const Slot& slot : entry->slots) {
            if (slot.action && slot.action->getTag() == tag) return slot.action;
        }
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    const Entry* entry = entryFor(target);
    if (!entry) return 0;
    return std::count_if(entry->slots.begin(), entry->slots.end(), [](const Slot& s) { return s.action; });
}

void ActionManager::pauseTarget(const Node* target)
{
    // Pausing does not depend on an entry: a target without actions can be paused, and actions
    // added later are started but not stepped until it resumes.
    paused_.insert(target);
}

void ActionManager::resumeTarget(const Node* target)
{
    paused_.erase(target);
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    return paused_.contains(target);
}

void ActionManager::update(float dt)
{
    updating_ = true;
    ++pass_;
    // Index loops throughout: actions may add targets and actions while we walk.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        stepEntry(i, dt);
    }
    updating_ = false;
    sweep();
}

void ActionManager::stepEntry(size_t index, float dt)
{
    Node* target = entries_[index].target;
    if (!target || paused_.contains(target)) return;
    // Keeps the node alive while its actions run, even if one removes it from its parent.
    const RefPtr<Node> keep(target);
    for (size_t i = 0; i < entries_[index].slots.size(); ++i) {
        const Slot& slot = entries_[index].slots[i];
        // The slot reference is good only up to the step, which may grow the slot list or the
        // entry list.
        if (!slot.action || slot.pass == pass_) continue;
        // Checked before each action, because an earlier one may have paused the target or made it
        // leave.
        if (!entries_[index].target || paused_.contains(target)) return;
        // This reference keeps the action alive through its own step, even if the step empties the
        // slot.
        const RefPtr<Action> action = slot.action;
        action->step(dt);
        // The step may have removed the action, or the target's actions.
        if (action->isDone() && entries_[index].slots[i].action == action) {
            // Emptied before stop() runs, so a removal made from there no longer finds this action
            // and cannot cancel it.
            entries_[index].slots[i].action = nullptr;
            markForSweep(entries_[index]);
            action->stop();
        }
    }
}

ActionManager::Entry* ActionManager::entryFor(const Node* target)
{
    const auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

const ActionManager::Entry* ActionManager::entryFor(const Node* target) const
{
    const auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

void ActionManager::removeSlot(Entry& entry, size_t index)
{
    // Held until the slot list is whole again: freeing it may free nodes it holds.
    const RefPtr<Action> removed = entry.slots[index].action;
    removed->cancel();
    if (updating_) {
        entry.slots[index].action = nullptr;
        markForSweep(entry);
    } else {
        entry.slots.erase(entry.slots.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void ActionManager::sweep()
{
    if (!needsSweep_) return;
    needsSweep_ = false;
    // Goes before the compaction below, while the recorded positions still match the entries.
    for (size_t index : unswept_) {
        Entry& entry = entries_[index];
        std::erase_if(entry.slots, [](const Slot& s) { return !s.action; });
        entry.swept = true;
    }
    unswept_.clear();
    if (firstLeft_ == SIZE_MAX) return;
    // Entries of targets gone leave; those after the first of them move up and
    // their positions are updated in place, which allocates nothing.
    size_t kept = firstLeft_;
    // With A, gone, C, gone, E the walk starts at 1, moves C to 1 and E to 2, and cuts the list to
    // three. Entries before the first gap keep their positions.
    for (size_t i = firstLeft_; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (!entry.target) {
            // Clearing keeps the capacity, which is what makes the list worth reusing in
            // addAction().
            entry.slots.clear();
            spareSlots_.push_back(std::move(entry.slots));
            continue;
        }
        if (kept != i) entries_[kept] = std::move(entry);
        index_[entries_[kept].target] = kept;
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
    firstLeft_ = SIZE_MAX;
}

} // namespace sk
