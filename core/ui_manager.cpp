/*
 * Runs the HUD's modes and the way from one scene to the next. Start reads the stored activity
 * number, and enabling puts TickUpdate on the game manager's list, where it fades the groups
 * towards the target that Focus selects. The mission screens and Pause stop game time and mute the
 * scene audio; Resume undoes both. Home, Restart, Next and LoaderScene go through LoadScene, whose
 * routine restores the time scale and fills the loading bar until the load is done.
 */
#include "core/ui_manager.h"

#include "core/activity_manager.h"
#include "core/game_manager.h"
#include "core/scene_data_handler.h"
#include "frontend/stored_setting_keys.h"
#include "household/my_manager.h"
#include "platform/build_settings.h"
#include "platform/engine.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/scene_object.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_graphic.h"
#include "platform/ui_slider.h"

#include <cmath>

namespace AS {

namespace {
void Show(const nw::Ref<nw::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetSceneAudio(float volume) {
    if (MyManager* hub = MyManager::Instance())
        hub->SetSceneAudioVolume(volume);
}

void FadeGroup(const nw::Ref<nw::CanvasGroup>& group, float target) {
    // Alpha moves by 1 per second of game time, so a full fade takes one second and stands still
    // while the time scale is 0.
    if (group)
        group->alpha = nw::Mathf::MoveTowards(group->alpha, target, nw::Time::DeltaTime());
}
} // namespace

void UIManager::OnCreate() {
    ClaimInstance();
    QueueInitInBroadcast();
}

void UIManager::OnEnable() {
    AddUpdate();
}

void UIManager::OnDisable() {
    RemoveUpdate();
}

void UIManager::OnStart() {
    InitAtOwnStart();
    CurrentActivity = GetStoredSetting(StoredSettingKeys::Activity);
    TakeCountdownTimer();
}

void UIManager::Init() {
    gameManager = nw::Ref<GameManager>(GameManager::Instance());
    if (ControlsGroup)
        ControlsGroup->alpha = 0; // the controls fade in from here
    sceneData = nw::Ref<SceneDataHandler>(SceneDataHandler::Instance());
    if (ActionButton)
        ActionButton->Object().SetActive(false);
}

// Falls back to the lookup when Init has not run yet or the stored manager is gone, so Focus and
// Pause can be called before the broadcast.
GameManager* UIManager::Manager() const {
    if (GameManager* gm = gameManager.Get())
        return gm;
    return GameManager::Instance();
}

void UIManager::AddUpdate() {
    AddTickUpdate(*this, *this);
}

void UIManager::RemoveUpdate() {
    RemoveTickUpdate(*this, *this);
}

void UIManager::TickUpdate() {
    const float target = isFocus ? 0.0f : 1.0f;
    FadeGroup(ControlsGroup, target);
    FadeGroup(HUDIndicatorGroup, target);
}

void UIManager::Focus(bool focus) {
    // Only selects the fade target; TickUpdate moves the alpha over the following frames, while
    // the controls below are switched at once.
    isFocus = focus;
    if (GameManager* gm = Manager())
        gm->SetControlls(!focus);
    if (ControlsGroup)
        ControlsGroup->interactable = !focus;
    Show(PlayerControls, !focus);
}

void UIManager::MissionComplete(int Coins) {
    // The reward is added to the stored total on every call, so a second call for the same mission
    // pays again.
    SetStoredSetting(StoredSettingKeys::Coins, GetStoredSetting(StoredSettingKeys::Coins) + Coins);
    Show(MissionCompletePanel, true);
    if (MissionRewardTxt)
        MissionRewardTxt->SetText(std::to_string(Coins));
    Focus(true);
    nw::Time::SetTimeScale(0);
    SetSceneAudio(0);
}

void UIManager::MissionFailed() {
    Show(MissionFailedPanel, true);
    Focus(true);
    nw::Time::SetTimeScale(0);
    SetSceneAudio(0);
}

void UIManager::Pause() {
    isPause = true;
    nw::Time::SetTimeScale(0);
    Show(Pausepanel, true);
    SetSceneAudio(0);
    if (GameManager* gm = Manager())
        gm->Ads();
}

void UIManager::Resume() {
    SetSceneAudio(1);
    nw::Time::SetTimeScale(1);
    isPause = false;
    Show(Pausepanel, false);
}

// Applies the public isPause flag: a caller sets it first, then calls this to bring time, audio
// and panel into line.
void UIManager::CheckForPause() {
    if (isPause)
        Pause();
    else
        Resume();
}

void UIManager::Home() {
    LoadScene("MainMenu");
}

void UIManager::Restart() {
    // Written back because Next may have stored a later number since the HUD started.
    SetStoredSetting(StoredSettingKeys::Activity, CurrentActivity);
    LoadActivityScene(CurrentActivity);
}

void UIManager::Next() {
    // Numbers count from 0: a stored 3 leads to 4, the fifth activity, while a stored 4 draws from
    // 0 to 3.
    const int stored = GetStoredSetting(StoredSettingKeys::Activity);
    // After the fifth activity the game goes on with a random one of the first four.
    const int next = stored <= 3 ? stored + 1 : nw::Random::Range(0, 4);
    SetStoredSetting(StoredSettingKeys::Activity, next);
    LoadActivityScene(next);
}

void UIManager::LoaderScene() {
    LoadActivityScene(GetStoredSetting(StoredSettingKeys::Activity));
}

void UIManager::LoadActivityScene(int activity) {
    // The lookup covers calls made before Init has stored the table.
    SceneDataHandler* table = sceneData ? sceneData.Get() : SceneDataHandler::Instance();
    if (!table)
        return;
    const std::string scene = table->SceneNameFor(activity);
    if (!scene.empty())
        LoadScene(scene);
}

void UIManager::LoadScene(std::string str) {
    StartRoutine(LoadingRoutine(std::move(str)));
}

// The name is taken by value because the routine outlives the call that started it.
nw::Routine UIManager::LoadingRoutine(std::string scene) {
    if (ControlsGroup) {
        // Removed, not reset: its alpha and interactable setting no longer apply to the controls.
        nw::DestroyNow(*ControlsGroup);
        // Focus and TickUpdate test this reference and skip the group from here on.
        ControlsGroup.Reset();
    }
    // Pause and the mission screens leave the scale at 0, and nothing later on this path raises
    // it.
    nw::Time::SetTimeScale(1);
    Show(Loading, true);
    operation = nw::Scenes::LoadAsync(scene, nw::LoadMode::Alone);
    while (!operation->IsDone()) {
        // A progress of 0.9 counts as full: 0.45 fills half the bar and shows 50%, and higher
        // values are held at 100%.
        const float p = nw::Mathf::Clamp01(operation->Progress() / 0.9f);
        if (LoadingSlider)
            LoadingSlider->SetValue(p);
        if (LoadingText)
            LoadingText->SetText(std::to_string(std::lround(p * 100.0f)) + "%");
        // Hands control back once per pass so that frames go on while the scene loads.
        co_await nw::NextFrame();
    }
}

void UIManager::SkipLevel() {
    if (ActivityManager* sequencer = ActivityManager::Instance())
        sequencer->CurrentActivityComplete();
}

void UIManager::CurrentFail() {
    if (ActivityManager* sequencer = ActivityManager::Instance())
        sequencer->CurrentActivityFailed();
}

void UIManager::OffPlayerControls() {
    Show(PlayerControls, false);
    Show(CarControls, true);
}

void UIManager::ONPlayerControls() {
    Show(PlayerControls, true);
    Show(CarControls, false);
}

// Unlike OffPlayerControls, this leaves the car controls as they are.
void UIManager::OffMainPlayerBtns() {
    Show(PlayerControls, false);
}

void UIManager::ForFocusControlsOn() {
    Show(forFocusControls, true);
}

void UIManager::ForFocusControlsOff() {
    Show(forFocusControls, false);
}

void UIManager::RockPAnelActive() {
    Show(RockPaperScissorPanel, true);
    Focus(true);
    Show(BeginBtn, false);
    if (MyManager* hub = MyManager::Instance())
        hub->PauseTime();
}

void UIManager::RockPAnelDeactive() {
    Show(RockPaperScissorPanel, false);
    Focus(false);
}

void UIManager::BeginButton() {
    Show(BeginBtn, true);
}

void UIManager::RateUS() {
    const std::string page = nw::BuildSettings::String("storePageUrl");
    // Without a configured page the call does nothing.
    if (!page.empty())
        nw::Links::Open(page);
}

} // namespace AS
