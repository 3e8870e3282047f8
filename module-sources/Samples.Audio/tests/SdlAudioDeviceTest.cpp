// The SDL device: its mixer and output conversion on buffers of the test's own, and the device
// on SDL's "dummy" output, where SDL's audio thread runs the callback as it would for a sound card.
#include "Samples.Audio/NullAudioDevice.hpp"
#include "Samples.Audio/SdlAudioDriver.hpp"
#include "Samples.Audio/SquareWaveSound.hpp"
#include "Samples.Audio/StereoOutput.hpp"

#include "Korvel.Graphics.WindowSystem.SDL2/SdlLibraryContext.hpp"

#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace Samples::Audio {
namespace {

using Korvel::Graphics::WindowSystem::SDL2::SdlLibraryContext;

constexpr int frequency = 48000;

// Attack, decay and release stay 0, so the sound is at full level from its first frame: samples
// are +0.25 or -0.25 until the given seconds are over, then 0.
Core::SharedPointer<SquareWaveSound> tone(float seconds)
{
    auto sound = Core::makeSharedObject<SquareWaveSound>();
    sound->frequency = 440.0f;
    sound->duty = 0.5f;
    sound->gain = 0.25f;
    sound->sustainLevel = 1.0f;
    sound->sustainTime = seconds;
    return sound;
}

// The frames that a fresh copy of the sound gives, mixed alone.
std::vector<float> alone(float seconds, std::uint32_t frameCount)
{
    std::vector<float> frames(2 * frameCount, 0.0f);
    // The step has to equal the mixer's at the same rate, because the tests compare most mixes
    // with this exactly.
    tone(seconds)->mixStereoFloat(frameCount, 1.0f / float(frequency), frames.data(), {1, 1}, {1, 1});
    return frames;
}

// Calls the mixer on the test's own thread, so a playback leaves the playing set only when a test
// mixes.
class SdlAudioMixerTest : public testing::Test {
protected:
    std::vector<float> mix(std::uint32_t frameCount)
    {
        std::vector<float> frames(2 * frameCount, 9.0f); // the mixer clears what was there
        device->mix(frames.data(), frameCount, frequency);
        return frames;
    }

    // The device is never opened: the mixer runs on the test's buffers.
    Core::SharedPointer<SdlAudioDevice> device = Core::makeSharedObject<SdlAudioDevice>();
};

// A second play must not add the playback twice, or it would be mixed twice in each block and run
// at double speed.
TEST_F(SdlAudioMixerTest, PlayingJoinsTheSetOnceAndRestartingStartsTheSoundAgain)
{
    auto sound = tone(1.0f);
    auto playback = device->createSourcePlayback(sound);
    EXPECT_EQ(device->playingCount(), 0u); // made idle
    playback->play();
    playback->play();
    EXPECT_EQ(device->playingCount(), 1u);

    EXPECT_EQ(mix(256), alone(1.0f, 256));
    EXPECT_EQ(sound->sampleCounter, 256u);
    // Without the rewind the next mix would give frames 256 to 511 instead of the first 256 again.
    playback->restart(); // still sounding
    EXPECT_EQ(sound->sampleCounter, 0u);
    EXPECT_EQ(device->playingCount(), 1u);
    EXPECT_EQ(mix(256), alone(1.0f, 256));
}

TEST_F(SdlAudioMixerTest, PlaybacksMixTogetherAndKeepSoundingWithoutTheirCreator)
{
    // The returned handle dies at the end of the statement; from then on only the playing set
    // holds the playback.
    device->createSourcePlayback(tone(1.0f))->restart();
    device->createSourcePlayback(tone(1.0f))->restart();
    const std::vector<float> one = alone(1.0f, 128);
    const std::vector<float> both = mix(128);
    for (std::size_t i = 0; i < both.size(); ++i)
        ASSERT_FLOAT_EQ(both[i], 2.0f * one[i]) << i;
    EXPECT_EQ(device->playingCount(), 2u);
}

// Leaving the set is the mixer's work: stop clears a flag, and a sound that ends changes nothing
// in its playback.
TEST_F(SdlAudioMixerTest, StoppedAndFinishedPlaybacksLeaveTheSet)
{
    // Stopped: dropped at the next mix, without being mixed.
    auto stoppedSound = tone(1.0f);
    auto stopped = device->createSourcePlayback(stoppedSound);
    stopped->play();
    stopped->stop();
    EXPECT_EQ(mix(64), std::vector<float>(128, 0.0f));
    EXPECT_EQ(stoppedSound->sampleCounter, 0u);
    EXPECT_EQ(device->playingCount(), 0u);

    // Finished: dropped right after its last mix, still marked as playing.
    const float seconds = 100.0f / frequency;
    // The sound lasts 100 frames: 64 mixed leave it unfinished, and the second 64 take it to 128,
    // past its end.
    auto finished = device->createSourcePlayback(tone(seconds));
    finished->play();
    mix(64);
    EXPECT_EQ(device->playingCount(), 1u);
    mix(64);
    EXPECT_EQ(device->playingCount(), 0u);
    // The flag alone does not tell whether a playback is still in the set.
    EXPECT_TRUE(dynamic_cast<SdlAudioPlayback&>(*finished).isPlaying());
    finished->play(); // only play or restart bring it back
    EXPECT_EQ(device->playingCount(), 1u);

    // Every stage zero: mixed once, silent, and dropped (with the finished one played again).
    device->createSourcePlayback(tone(0.0f))->restart();
    EXPECT_EQ(device->playingCount(), 2u);
    // The replayed sound is silent too: play does not rewind, so it is still at frame 128, past
    // its end.
    EXPECT_EQ(mix(32), std::vector<float>(64, 0.0f));
    EXPECT_EQ(device->playingCount(), 0u);
}

// With no source there is no end to reach, so the playback stays in the set, adding nothing, until
// its flag is cleared.
TEST_F(SdlAudioMixerTest, APlaybackWithoutASourceStaysSilentUntilStopped)
{
    auto playback = device->createPlayback(7);
    EXPECT_FALSE(playback->getSource());
    EXPECT_EQ(dynamic_cast<SdlAudioPlayback&>(*playback).option(), 7);
    playback->play();
    EXPECT_EQ(mix(32), std::vector<float>(64, 0.0f));
    EXPECT_EQ(device->playingCount(), 1u);
    // The rewind has to cope with the missing source; the mix that follows then drops the
    // playback.
    playback->stopAndRewind();
    mix(32);
    EXPECT_EQ(device->playingCount(), 0u);

    // A source given later is mixed.
    auto sound = tone(1.0f);
    playback->setSource(sound);
    EXPECT_EQ(playback->getSource(), sound);
    // The stopped playback has left the set, so restart both rewinds the new source and joins
    // again.
    playback->restart();
    EXPECT_EQ(mix(32), alone(1.0f, 32));
}

TEST_F(SdlAudioMixerTest, APlaybackOutlivingItsDeviceDoesNothing)
{
    auto sound = tone(1.0f);
    auto playback = device->createSourcePlayback(sound);
    playback->play();
    // The fixture holds the only strong pointer, so this destroys the device, and the playback's
    // weak pointer no longer locks.
    device.reset(); // the device and its playing set go; the handle does not keep them
    playback->restart();
    playback->stop();
    EXPECT_EQ(playback->getSource(), sound);
}

TEST(StereoOutputTest, FloatsBecomeSixteenBitSamplesOfTheObtainedFormat)
{
    const float frames[] = {0.0f, 0.5f, 1.0f, -1.0f, 2.0f, -2.0f};
    std::int16_t signedOut[6] = {};
    ASSERT_TRUE(writeStereoFrames(frames, 3, AUDIO_S16LSB, reinterpret_cast<std::uint8_t*>(signedOut)));
    // The scale is 32767 on both sides, so -1 gives -32767 and -32768 does not occur.
    const std::int16_t signedExpected[6] = {0, 16383, 32767, -32767, 32767, -32767};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(signedOut[i], signedExpected[i]) << i;

    std::uint16_t unsignedOut[6] = {};
    ASSERT_TRUE(writeStereoFrames(frames, 3, AUDIO_U16LSB, reinterpret_cast<std::uint8_t*>(unsignedOut)));
    // Silence is 0.5 * 65535 = 32767.5, truncated to 32767.
    const std::uint16_t unsignedExpected[6] = {32767, 49151, 65535, 0, 65535, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(unsignedOut[i], unsignedExpected[i]) << i;

    std::uint8_t untouched[12] = {};
    // Other widths, big-endian order and float are refused, so a caller has to handle those
    // formats itself.
    for (SDL_AudioFormat format : {AUDIO_S32LSB, AUDIO_U8, AUDIO_S16MSB, AUDIO_F32LSB})
        EXPECT_FALSE(writeStereoFrames(frames, 3, format, untouched)) << format;
}

TEST(NullAudioDeviceTest, ItsHandlesAcceptEverythingAndKeepNothing)
{
    auto device = Core::makeSharedObject<NullAudioDevice>();
    auto sound = tone(1.0f);
    // One handle is made with a source and one without, and both must behave alike.
    for (const auto& playback : {device->createSourcePlayback(sound), device->createPlayback(1)}) {
        ASSERT_TRUE(playback);
        playback->setSource(sound);
        playback->setBuffer(device->createSampleBuffer({4, 2, 100, 0}));
        playback->restart();
        playback->play();
        playback->stop();
        playback->stopAndRewind();
        EXPECT_FALSE(playback->getSource());
        EXPECT_FALSE(playback->getBuffer());
    }
    device->resume();
    device->pause();
    device->close();
    // Restarting did not reach the sound and nothing mixed it, so its counter has not moved.
    EXPECT_EQ(sound->sampleCounter, 0u);
}

// SDL's audio on its "dummy" output, for the test's duration. The choice is made in the
// environment, since the last user's SDL_Quit forgets hints.
class DummyOutputTest : public testing::Test {
protected:
    // SDL reads the variable when its audio subsystem starts, so it has to be set before a test
    // opens a device.
    void SetUp() override { chooseOutput("dummy"); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    static void chooseOutput(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
};

TEST_F(DummyOutputTest, TheDriverSharesOneDeviceWhileItIsHeld)
{
    // Later counts are compared with this one, so audio users that exist already do not disturb
    // the test.
    const std::int32_t users = SdlLibraryContext::audioUsers();
    Core::SharedPointer<AudioDevice> first = createBestAudioDevice();
    auto* sdl = dynamic_cast<SdlAudioDevice*>(first.get());
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    // SDL gives 0 as a device id only for failure, so an open device has another value.
    EXPECT_NE(sdl->deviceId(), 0u);
    EXPECT_EQ(sdl->obtainedSpec().channels, 2);
    EXPECT_EQ(SdlLibraryContext::audioUsers(), users + 1);
    // The driver's weak pointer still locks while first is held, so the same device comes back.
    EXPECT_EQ(createBestAudioDevice(), first);

    first.reset(); // its finalize closes it
    EXPECT_EQ(SdlLibraryContext::audioUsers(), users);
    Core::SharedPointer<AudioDevice> second = createBestAudioDevice();
    ASSERT_TRUE(dynamic_cast<SdlAudioDevice*>(second.get()));
    EXPECT_EQ(SdlLibraryContext::audioUsers(), users + 1);
    second->close();
    // A second close must not release the audio user again, or the count would end below its
    // starting value. Resuming a closed device must not reopen it.
    second->close();
    second->resume();
    EXPECT_EQ(dynamic_cast<SdlAudioDevice&>(*second).deviceId(), 0u);
    EXPECT_EQ(SdlLibraryContext::audioUsers(), users);
}

// Here SDL's own thread calls the mixer, so the test can only wait for the set to become empty.
TEST_F(DummyOutputTest, TheAudioThreadMixesUntilTheSoundHasFinished)
{
    auto device = SdlAudioDevice::open();
    ASSERT_TRUE(device) << SDL_GetError();
    const std::uint16_t block = device->obtainedSpec().samples;
    // Three callback blocks long, so the sound has to carry on from one callback to the next.
    const float seconds = 3.0f * float(block) / float(device->obtainedSpec().freq);
    auto sound = tone(seconds);
    device->createSourcePlayback(sound)->restart();
    device->resume();
    // The limit makes a stalled audio thread fail the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (device->playingCount() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(device->playingCount(), 0u);
    // Closed before the sound is read, since the audio thread changes its counter and time.
    device->close();
    EXPECT_TRUE(sound->isFinished());
    EXPECT_GE(sound->sampleCounter, 3u * block);
}

// Calls the callback's work directly and compares its bytes with a separate mix, converted here
// for whichever format SDL granted.
TEST_F(DummyOutputTest, TheCallbackWritesTheMixInTheObtainedFormat)
{
    auto device = SdlAudioDevice::open(); // paused: the audio thread stays out of the callback
    ASSERT_TRUE(device) << SDL_GetError();
    const SDL_AudioSpec& spec = device->obtainedSpec();
    device->createSourcePlayback(tone(1.0f))->restart();
    const std::uint32_t frameCount = 3000; // more than one mixing block when SDL asked for 2048
    // Two channels: 4 bytes a frame for 16-bit samples, 8 for 32-bit floats.
    const std::uint32_t bytesPerFrame = 2 * SDL_AUDIO_BITSIZE(spec.format) / 8;
    // The fill pattern shows bytes left unwritten, and the three extra bytes show writing past the
    // end.
    std::vector<std::uint8_t> stream(frameCount * bytesPerFrame + 3, 0xAB);
    device->fillOutput(stream.data(), int(frameCount * bytesPerFrame));

    std::vector<float> expected(2 * frameCount, 0.0f);
    // Mixed in one pass at the obtained rate, which need not be 48000. Output made in several
    // blocks matches only if each block continues at the frame where the last one stopped.
    tone(1.0f)->mixStereoFloat(frameCount, 1.0f / float(spec.freq), expected.data(), {1, 1}, {1, 1});
    std::vector<std::uint8_t> converted(frameCount * bytesPerFrame);
    // Float output is the mix itself, copied without clamping; a format that writeStereoFrames
    // refuses is expected to be all zero bytes.
    if (spec.format == AUDIO_F32LSB)
        std::memcpy(converted.data(), expected.data(), converted.size());
    else if (!writeStereoFrames(expected.data(), frameCount, spec.format, converted.data()))
        converted.assign(converted.size(), 0);
    EXPECT_TRUE(std::equal(converted.begin(), converted.end(), stream.begin())) << spec.format;
    EXPECT_EQ(stream[frameCount * bytesPerFrame], 0xAB); // nothing past the length
}

// Opening directly reports the failure by throwing, while createBestAudioDevice turns it into a
// message and a null device.
TEST_F(DummyOutputTest, AnOutputThatCannotStartLeavesTheStandInDevice)
{
    // Replaces the "dummy" choice from SetUp with a driver name that SDL does not know.
    chooseOutput("no-such-output");
    const std::int32_t users = SdlLibraryContext::audioUsers();
    EXPECT_THROW(SdlAudioDevice::open(), Core::Error);
    // The failed opening must give back the audio user it took, or the count would stay raised.
    EXPECT_EQ(SdlLibraryContext::audioUsers(), users);
    // Capturing starts only now, so the message found has to come from createBestAudioDevice.
    testing::internal::CaptureStderr();
    Core::SharedPointer<AudioDevice> device = createBestAudioDevice();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(dynamic_cast<NullAudioDevice*>(device.get()));
    EXPECT_NE(printed.find("Failed to initialize SDL2 audio."), std::string::npos) << printed;
}

} // namespace
} // namespace Samples::Audio
