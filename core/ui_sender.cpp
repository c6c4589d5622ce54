/*
 * Polls once a frame until a game manager exists, then makes a single attempt to reparent its
 * object and finishes even when no HUD is found.
 */
#include "core/ui_sender.h"

#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui_canvas.h"

void UISender::OnFrame() {
    if (!AS::GameManager::Instance())
        return;
    if (AS::UIManager* hud = AS::UIManager::Instance(); hud && hud->ControlsGroup)
        GetTransform().SetParent(&hud->ControlsGroup->Object().GetTransform(), true);
    nw::Destroy(*this);
}

NW_REGISTER_COMPONENT(UISender) {}
