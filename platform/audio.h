#pragma once
// Audio sources and the global listener volume.
//
// A source plays one clip, named as an asset of the content folder, looping or once, at its own
// volume times the listener's. Clips play in real time, whatever the time scale. Until a sound
// device backend exists, the headless backend plays nothing and reports every start and stop to the
// live AudioCapture (tests and the command line use it to see what the game plays).
#include "platform/component.h"

#include <string>
#include <vector>

namespace nw {

class AudioSource : public Component {
public:
    std::string clip; // a clip asset by name; empty for none
    bool loop = false;
    bool playOnAwake = false;

    // As set in the scene or by SetVolume; read it through Volume(), which keeps it within 0..1.
    float volume = 1;
    float Volume() const;
    void SetVolume(float value);

    // Starts the clip from its beginning (restarting it when it plays). Refused, with a warning, while
    // the source is disabled or inactive; without a clip it does nothing. A source that plays when
    // it is disabled stops.
    void Play();
    void Stop();
    // Plays `oneShotClip` once over whatever plays, at volume × `volumeScale`; it does not change
    // what Play and Stop control.
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
    // Until a device backend reports the end of a clip, a clip played once counts as playing until
    // Stop.
    bool IsPlaying() const { return playing_; }

    // With playOnAwake set, every enabling starts the clip.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
};

namespace AudioListener {
// The global volume every source is multiplied by, 0..1.
float Volume();
void SetVolume(float volume);
} // namespace AudioListener

enum class AudioAction { Play, Stop, OneShot };

struct AudioEvent {
    AudioAction action;
    std::string source; // the scene object's name
    std::string clip;
    float volume;         // the source's volume (times the one-shot scale)
    float listenerVolume; // the global volume at that moment
    bool loop;
};

// While alive, records every start and stop of a sound.
class AudioCapture {
public:
    AudioCapture();
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    const std::vector<AudioEvent>& Events() const { return events_; }
    // Clips started by Play or PlayOneShot, in order.
    std::vector<std::string> PlayedClips() const;
    void Clear() { events_.clear(); }

private:
    friend void ReportAudio(AudioEvent event);
    std::vector<AudioEvent> events_;
    AudioCapture* previous_ = nullptr;
};

void ReportAudio(AudioEvent event);

} // namespace nw
