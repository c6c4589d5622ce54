#pragma once
// An ordered list of operations bound to components: the game manager's initialisation broadcast
// and its tick lists.
//   - Adding appends, duplicates included: an entry added twice runs twice.
//   - Removing takes out the most recently added entry of that component and operation; removing an
//     entry that is not there changes nothing.
//   - A run calls the entries in order on the list as it stood when the run began, so entries added
//     or removed by the callbacks count from the next run. Entries whose component is gone are skipped.
#include "platform/component.h"
#include "platform/ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace AS {

class ActionList {
public:
    // `operation` names the bound operation ("TickUpdate"); it must outlive the list (a literal).
    void Add(nw::Component& target, std::string_view operation, std::function<void()> call);
    void Remove(const nw::Component& target, std::string_view operation);
    void Run() const;

    bool Empty() const { return entries_->empty(); }
    std::size_t Count() const { return entries_->size(); }

private:
    struct Entry {
        nw::Ref<nw::Component> target;
        std::string_view operation;
        std::function<void()> call;
    };
    // Shared with a run in progress; changed only through a copy while one holds it.
    std::vector<Entry>& Writable();

    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
};

} // namespace AS
