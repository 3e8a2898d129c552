// Tones through the sound device, rendered from the tone queue a short lag
// behind the program so that each lasts exactly as ordered.
#include "platform/desktop/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "platform/desktop/timer.h"
#include "platform/shared/tone_queue.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 512;         // samples the device asks for at a time
constexpr int16_t kLevel = 3000;    // a moderate volume, a tenth of full scale

struct Speaker {
  bool tried = false;
  SDL_AudioDeviceID device = 0;
  int rate = kRate;
  int block = kBlock;
  std::unique_ptr<ToneQueue> queue;
};

Speaker g;

int64_t SampleNow() { return NowUs() * g.rate / 1000000; }

void Fill(void*, Uint8* stream, int len) {
  g.queue->Render(SampleNow(), reinterpret_cast<int16_t*>(stream), len / 2);
}

// Sound libraries print their complaints about a missing sound card on
// standard error; a missing card only means silence, so while the device is
// looked for, standard error goes nowhere (only this thread runs then).
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(2);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, 2);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

void SpeakerOpen() {
  if (g.tried) return;
  g.tried = true;
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBlock;
  want.callback = Fill;
  SDL_AudioSpec have{};
  // The device may pick its own rate and block; the queue follows them.
  g.queue.reset();
  g.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                 SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (g.device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  g.rate = have.freq;
  g.block = have.samples;
  // Two blocks and 10 ms behind the program: the device's next request is
  // always for a time whose tone is known already.
  const int64_t lag = 2 * static_cast<int64_t>(have.samples) + have.freq / 100;
  g.queue = std::make_unique<ToneQueue>(have.freq, lag, kLevel);
  SDL_PauseAudioDevice(g.device, 0);
}

void SpeakerTone(int hz) {
  SpeakerOpen();
  if (g.device == 0) return;
  SDL_LockAudioDevice(g.device);
  g.queue->Change(SampleNow(), hz);
  SDL_UnlockAudioDevice(g.device);
}

void SpeakerDrain(int max_ms) {
  if (g.device == 0) return;
  const int64_t until = NowUs() + static_cast<int64_t>(max_ms) * 1000;
  for (;;) {
    SDL_LockAudioDevice(g.device);
    const bool idle = g.queue->Idle();
    SDL_UnlockAudioDevice(g.device);
    if (NowUs() >= until) return;
    if (idle) break;
    SleepUntilUs(NowUs() + 5000, false);
  }
  // The device still holds up to two blocks of what was rendered.
  SleepUntilUs(NowUs() + 2 * static_cast<int64_t>(g.block) * 1000000 / g.rate, false);
}

void SpeakerClose() {
  if (g.device != 0) {
    SDL_CloseAudioDevice(g.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  g.device = 0;
  g.queue.reset();
}
