// Files the runner writes besides the trace: screenshots and the speaker's sound.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/screen.h"

// Writes 640 x 480 palette entries as an 8-bit indexed PNG with a 16-colour
// palette. False, with a reason in `error`, when the file cannot be written.
bool WriteIndexedPng(const std::string& path, const uint8_t* pixels, const Rgb palette[16],
                     std::string* error);

inline constexpr int kWavRate = 44100;
inline constexpr int16_t kWavLevel = 16000;

// The speaker's output as a WAV file (mono, 16-bit, 44100 Hz), written while
// the run goes on: each tone change renders the sound up to its time.
struct WavFile {
  std::FILE* file = nullptr;
  bool failed = false;
  std::string error;

  // Opens the file and writes a header to be completed by Finish.
  bool Open(const std::string& path);
  // The speaker changes to `hz` (0 off) at virtual time t ms.
  void Tone(int64_t t, int hz);
  // Renders up to t and completes the header; false when anything failed.
  bool Finish(int64_t t);

 private:
  void RenderTo(int64_t t);
  void Put(const int16_t* samples, size_t count);
  int hz_ = 0;
  int64_t phase_ = 0;  // position in the current wave, in 1/kWavRate of a cycle
  int64_t samples_ = 0;
};
