#pragma once
// The tag test shared by the trigger zones.
#include "platform/collider.h"

#include <cstddef>
#include <string>
#include <vector>

// Calls `onMatch` once for every entry of `tags` equal to the collider's tag (exact comparison), so
// a tag listed twice fires twice. Indexing keeps the visit safe if a callback edits the list.
template <class OnMatch>
void ForEachMatchingTag(const std::vector<std::string>& tags, const nw::Collider& other, OnMatch onMatch) {
    for (std::size_t i = 0; i < tags.size(); ++i)
        if (other.CompareTag(tags[i]))
            onMatch();
}
