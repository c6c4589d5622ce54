/*
 * Walks from an object up through its parents, folding the enabled canvas groups on the way into
 * one alpha or one yes/no answer.
 */
#include "platform/ui_canvas.h"

#include "platform/scene_object.h"

namespace nw::UI {

namespace {
// Visits the enabled groups that apply to `object`, nearest first, until `visit` returns false.
template <class Visit> void ForEachGroup(const SceneObject& object, Visit visit) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->Object().GetAll<CanvasGroup>()) {
            if (!group->Enabled())
                continue;
            if (!visit(*group))
                return;
            // Only noted here, so the remaining groups on this same object still count before the
            // walk stops short of the parents.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop)
            return;
    }
}
} // namespace

float EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool GroupsAllowInteraction(const SceneObject& object) {
    bool allowed = true;
    // The assignment is also the return value: the first false ends the walk and stays in
    // `allowed`, while no groups at all leave it true.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool GroupsBlockRaycasts(const SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts; });
    return blocks;
}

} // namespace nw::UI
