/*
 * Keeps the volume and playing state of audio sources and turns each accepted start or stop into
 * an AudioEvent. ReportAudio hands the event to the current AudioCapture and drops it when there
 * is none. The listener volume and the current capture are shared by all sources.
 */
#include "platform/audio.h"

#include "platform/class_registry.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/scene_object.h"

namespace nw {

namespace {
float g_listenerVolume = 1;
AudioCapture* g_capture = nullptr;
} // namespace

float AudioSource::Volume() const {
    // Clamped on reading too, because the registered field can be written without going through
    // SetVolume: a stored 1.5 reads as 1.
    return Mathf::Clamp01(volume);
}

void AudioSource::SetVolume(float value) {
    volume = Mathf::Clamp01(value);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source: " + Object().Name());
        return;
    }
    if (clip.empty())
        return;
    // A source that is already playing is not stopped first, so a restart reports a second Play
    // with no Stop between.
    playing_ = true;
    ReportAudio({AudioAction::Play, Object().Name(), clip, Volume(), AudioListener::Volume(), loop});
}

void AudioSource::Stop() {
    if (!playing_)
        return;
    playing_ = false;
    ReportAudio({AudioAction::Stop, Object().Name(), clip, Volume(), AudioListener::Volume(), loop});
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source: " + Object().Name());
        return;
    }
    if (oneShotClip.empty())
        return;
    // The listener volume is reported beside the source volume, not multiplied in: volume 0.5 at
    // scale 0.5 reports 0.25.
    ReportAudio({AudioAction::OneShot, Object().Name(), oneShotClip, Volume() * Mathf::Clamp01(volumeScale),
                 AudioListener::Volume(), false});
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

float AudioListener::Volume() {
    return g_listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    g_listenerVolume = Mathf::Clamp01(volume);
}

// Captures nest: the newest receives the events, and its destructor hands them back to the one
// before. Destroy them in reverse order of creation, or g_capture can end up pointing at a dead
// capture.
AudioCapture::AudioCapture() : previous_(g_capture) {
    g_capture = this;
}

AudioCapture::~AudioCapture() {
    g_capture = previous_;
}

std::vector<std::string> AudioCapture::PlayedClips() const {
    std::vector<std::string> out;
    for (const AudioEvent& e : events_)
        if (e.action != AudioAction::Stop)
            out.push_back(e.clip);
    return out;
}

void ReportAudio(AudioEvent event) {
    if (g_capture)
        g_capture->events_.push_back(std::move(event));
}

NW_REGISTER_COMPONENT(AudioSource) {
    c.Field("clip", &AudioSource::clip);
    c.Field("loop", &AudioSource::loop);
    c.Field("playOnAwake", &AudioSource::playOnAwake);
    c.Field("volume", &AudioSource::volume);
    c.Operation("Play", &AudioSource::Play);
    c.Operation("Stop", &AudioSource::Stop);
    c.Operation("SetVolume", &AudioSource::SetVolume);
}

} // namespace nw
