/*
 * Converts between layer names and numbers using the list held by the current engine's loader,
 * fetched anew on each lookup.
 */
#include "platform/layers.h"

#include "platform/engine.h"
#include "platform/scene_loader.h"

namespace nw::Layers {

int NameToLayer(std::string_view name) {
    const auto& names = Engine::Current().Loader().LayerNames();
    // Stops at 32, the bits in a LayerMask. Among duplicate names the lowest index wins, and an
    // empty name finds nothing.
    for (std::size_t i = 0; i < names.size() && i < 32; ++i)
        if (!names[i].empty() && names[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::string LayerToName(int layer) {
    const auto& names = Engine::Current().Loader().LayerNames();
    return layer >= 0 && static_cast<std::size_t>(layer) < names.size()
               ? names[static_cast<std::size_t>(layer)]
               : std::string();
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // Names on layers 0 and 3 give 1 | 8 = 9.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    return mask;
}

} // namespace nw::Layers
