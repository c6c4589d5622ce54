#pragma once
// Canvases and canvas groups: the roots and the shared settings of on-screen widgets.
//
// A widget belongs to the nearest Canvas above it (or on its own object). Canvases draw in order of
// their sorting order, higher on top; canvases of equal order, and the widgets inside one canvas,
// draw in scene order, later on top. A CanvasGroup applies to its own object and everything below:
// alphas multiply, and a group that is not interactable, or does not block input, switches that off
// for every widget under it. A group is removed by destroying the component.
#include "platform/component.h"

namespace nw {

class Canvas : public Component {
public:
    int sortingOrder = 0;
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    // When false, touches pass through every widget under the group as if it were not there.
    bool blocksRaycasts = true;
    // Groups further up no longer apply below this one.
    bool ignoreParentGroups = false;
};

namespace UI {
// The product of the alphas of the enabled groups that apply to `object`.
float EffectiveAlpha(const SceneObject& object);
// False when an enabled group that applies to `object` is not interactable.
bool GroupsAllowInteraction(const SceneObject& object);
// False when an enabled group that applies to `object` lets touches through.
bool GroupsBlockRaycasts(const SceneObject& object);
} // namespace UI

} // namespace nw
