/*
 * Checks two separate platform services: what an audio source reports as it plays and stops, and
 * which addresses the link opener accepts. Results are read from captured events, return values
 * and log lines, so a capture has to be created before the action it should record.
 */
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/scene_object.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

TEST(AudioSources, ReportWhatPlaysAndStopWhenDisabled) {
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    AudioCapture capture;
    LogCapture log;
    AudioListener::SetVolume(0.5f);
    SceneObject& o = CreateObject("Music");
    auto& source = o.Add<AudioSource>();
    source.Play(); // no clip: nothing
    source.clip = "Theme";
    source.loop = true;
    source.SetVolume(2); // kept within 0..1
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot("Click", 0.5f);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play(); // refused while disabled
    // Changed after the plays, so the 0.5 expected below shows that an event keeps the listener
    // volume of its own moment.
    AudioListener::SetVolume(1);

    const auto& e = capture.Events();
    // Play without a clip and Play while disabled leave no event, so three remain: play, one-shot,
    // stop. ASSERT ends the test on a mismatch, before the indexing below.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].action, AudioAction::Play);
    EXPECT_EQ(e[0].source, "Music");
    // SetVolume(2) was cut to 1, and the listener's 0.5 is reported separately rather than
    // multiplied in.
    EXPECT_FLOAT_EQ(e[0].volume, 1);
    EXPECT_FLOAT_EQ(e[0].listenerVolume, 0.5f);
    EXPECT_TRUE(e[0].loop);
    EXPECT_EQ(e[1].action, AudioAction::OneShot);
    EXPECT_FLOAT_EQ(e[1].volume, 0.5f);
    EXPECT_EQ(e[2].action, AudioAction::Stop);
    EXPECT_EQ(capture.PlayedClips(), (std::vector<std::string>{"Theme", "Click"}));
    EXPECT_TRUE(log.Contains("Can not play a disabled audio source: Music"));
}

TEST(AudioSources, PlayOnEveryEnableWhenSetToPlayOnAwake) {
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    AudioCapture capture;
    SceneObject& o = CreateObject("Baby");
    // Inactive during setup, so the source can't start before it has its clip and its playOnAwake
    // flag.
    o.SetActive(false);
    auto& source = o.Add<AudioSource>();
    source.clip = "Giggle";
    source.playOnAwake = true;
    o.SetActive(true);
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(capture.PlayedClips(), (std::vector<std::string>{"Giggle", "Giggle"}));
}

TEST(Links, OpenOnlyWebAndStoreAddresses) {
    struct Case {
        const char* address;
        bool openable;
    };
    // Schemes match in either case; a scheme with nothing after it, or an address containing a
    // space or newline, is refused.
    const Case cases[] = {{"https://example.com/app?id=1", true},
                          {"HTTP://example.com", true},
                          {"market://details?id=com.example", true},
                          {"https://", false},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"--help", false},
                          {"https://example.com/a b", false},
                          {"https://example.com/\n", false},
                          {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Links::IsOpenable(c.address), c.openable) << c.address;
}

TEST(Links, HeadlessOpenerLogsTheAddress) {
    // Checked first, because another opener might really open the page below.
    ASSERT_EQ(Links::CurrentOpener(), Links::Opener::Headless);
    LogCapture log;
    EXPECT_TRUE(Links::Open("https://example.com/page"));
    EXPECT_FALSE(Links::Open("ftp://example.com"));
    EXPECT_EQ(log.Count("Open link: https://example.com/page"), 1);
    EXPECT_TRUE(log.Contains("Refused to open"));
}

} // namespace
} // namespace nw
