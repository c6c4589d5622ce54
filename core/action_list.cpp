/*
 * Keeps the entries behind a shared pointer and copies them on write. Run holds a second reference
 * while it makes the calls, so an Add or Remove from a callback changes a fresh copy and leaves
 * the running list alone.
 */
#include "core/action_list.h"

#include <algorithm>

namespace AS {

std::vector<ActionList::Entry>& ActionList::Writable() {
    if (entries_.use_count() > 1)
        entries_ = std::make_shared<std::vector<Entry>>(*entries_);
    return *entries_;
}

void ActionList::Add(nw::Component& target, std::string_view operation, std::function<void()> call) {
    auto& entries = Writable();
    // Entries of destroyed components can never run or be removed again.
    std::erase_if(entries, [](const Entry& e) { return !e.target; });
    entries.push_back({nw::Ref<nw::Component>(&target), operation, std::move(call)});
}

void ActionList::Remove(const nw::Component& target, std::string_view operation) {
    const auto& current = *entries_;
    auto match = std::find_if(current.rbegin(), current.rend(), [&](const Entry& e) {
        return e.target.Get() == &target && e.operation == operation;
    });
    if (match == current.rend())
        return;
    // Turns the reverse match into a forward index: the last of 3 entries lies 3 before rend,
    // giving 2. Unlike the iterator, the index still fits after Writable swaps in a copy.
    const auto index = static_cast<std::size_t>(std::distance(match, current.rend()) - 1);
    auto& entries = Writable();
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void ActionList::Run() const {
    const auto snapshot = entries_;
    for (const Entry& e : *snapshot)
        if (e.target)
            e.call();
}

} // namespace AS
