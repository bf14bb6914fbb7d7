#include "platform/dos/files.h"
#include "platform/host/sdl/sound.h"
#include "tests/fixtures/e2e/wait.h"
#include "tests/fixtures/sandbox.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr Tone Bell[] = {{3000, 60ms}, {2000, 60ms}, {3000, 60ms}};

// Each runs in a process of its own, so each opens the device anew.

TEST(Sound, WithoutADeviceTheTonesAreRefused)
{
    fixtures::Sandbox sandbox;
    sandbox.SetEnv("SDL_AUDIODRIVER", "none-such");
    EXPECT_FALSE(PlayTones(Bell));
    EXPECT_FALSE(PlayTones(Bell));
}

// The disk's device writes what it plays into a file, at the pace of playing.
TEST(Sound, TheDevicePlaysTheTonesAsTheyAreMade)
{
    fixtures::Sandbox sandbox;
    const std::string played = sandbox.Path("played");
    sandbox.SetEnv("SDL_AUDIODRIVER", "disk");
    sandbox.SetEnv("SDL_DISKAUDIOFILE", played);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(PlayTones(Bell));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const std::vector<std::int16_t> samples = ToneSamples(Bell, PreferredSoundRate);
    const std::string bytes(reinterpret_cast<const char*>(samples.data()),
                            samples.size() * sizeof(std::int16_t));
    EXPECT_TRUE(fixtures::WaitUntil(
        [&] { return dos::ReadFile(played).value_or("").find(bytes) != std::string::npos; }));
}

} // namespace
} // namespace host
