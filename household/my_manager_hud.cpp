// The scene hub's requests to the HUD: level scenes cannot reference the controller scene's HUD, so
// their callback lists reach the instruction panel and the countdown through the hub.
#include "core/time_script.h"
#include "core/ui_manager.h"
#include "household/my_manager.h"

namespace {
timeScript* HudTimer() {
    AS::UIManager* hud = AS::UIManager::Instance();
    return hud ? hud->time.Get() : nullptr;
}
} // namespace

void MyManager::MsgOnPanel(std::string Message) {
    if (AS::UIManager* hud = AS::UIManager::Instance())
        hud->InfoText(std::move(Message));
}

void MyManager::StartTime(float Seconds) {
    if (timeScript* timer = HudTimer())
        timer->StartTimer(Seconds);
}

void MyManager::Stoptime() {
    if (timeScript* timer = HudTimer())
        timer->StopTimer();
}

void MyManager::PauseTime() {
    if (timeScript* timer = HudTimer())
        timer->TimePAuse();
}

void MyManager::ResumeTime() {
    if (timeScript* timer = HudTimer())
        timer->TimeResume();
}
