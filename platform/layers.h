#pragma once
// The 32 object layers and masks of them. Layer names come from the build list's "layers" array
// (index = layer); unnamed layers have no name.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace nw {

using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

namespace Layers {
// -1 when no layer has this name.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
// The mask of the named layers; unknown names add nothing.
LayerMask Mask(std::initializer_list<std::string_view> names);
constexpr bool Contains(LayerMask mask, int layer) {
    return layer >= 0 && layer < 32 && (mask >> layer) & 1u;
}
} // namespace Layers

} // namespace nw
