#include "platform/host/sdl/sound.h"

#include <SDL.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace host {
namespace {

using namespace std::chrono_literals;

// More than a few signals in a row say nothing more, and would sound on long after their cause.
constexpr Milliseconds MostWaiting = 1s;

struct SoundDevice {
    SDL_AudioDeviceID Id = 0;
    int Rate = 0;
};

// Sound libraries tell standard error, which is the user's console, about every device that they
// do not find.
template <class Work>
auto Quietly(Work work)
{
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && nowhere >= 0)
        dup2(nowhere, STDERR_FILENO);
    const auto result = work();
    if (saved >= 0 && nowhere >= 0)
        dup2(saved, STDERR_FILENO);
    for (const int descriptor : {saved, nowhere}) {
        if (descriptor >= 0)
            close(descriptor);
    }
    return result;
}

SoundDevice OpenSoundDevice()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return {};
    SDL_AudioSpec wanted{}, obtained{};
    wanted.freq = PreferredSoundRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    SDL_PauseAudioDevice(id, 0);
    return {id, obtained.freq};
}

} // namespace

bool PlayTones(std::span<const Tone> tones)
{
    static const SoundDevice device = Quietly(OpenSoundDevice);
    // A device that has gone away stops.
    if (device.Id == 0 || SDL_GetAudioDeviceStatus(device.Id) != SDL_AUDIO_PLAYING)
        return false;
    const auto mostBytes =
        static_cast<Uint32>(device.Rate * MostWaiting.count() / 1000) * sizeof(std::int16_t);
    if (SDL_GetQueuedAudioSize(device.Id) >= mostBytes)
        return true;
    const std::vector<std::int16_t> samples = ToneSamples(tones, device.Rate);
    return SDL_QueueAudio(device.Id, samples.data(),
                          static_cast<Uint32>(samples.size() * sizeof(std::int16_t))) == 0;
}

} // namespace host
