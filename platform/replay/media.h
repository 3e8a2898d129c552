// Files the runner writes besides the trace: screenshots and the speaker's sound.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <atomic>

#include "platform/shared/tone_queue.h"

#include "platform/screen.h"

// Writes 640 x 480 palette entries as an 8-bit indexed PNG with a 16-colour
// palette. False, with a reason in `error`, when the file cannot be written.
bool WriteIndexedPng(const std::string& path, const uint8_t* pixels, const Rgb palette[16],
                     std::string* error);
// The same PNG into an open file (left open: its owner closes it).
bool WriteIndexedPngTo(std::FILE* f, const uint8_t* pixels, const Rgb palette[16], std::string* error);

inline constexpr int kWavRate = 44100;
inline constexpr int16_t kWavLevel = 16000;

// The speaker's output as a WAV file (mono, 16-bit, 44100 Hz), written while
// the run goes on: each tone change renders the sound up to its time. The
// square wave is the desktop speaker's own (ToneQueue): a change of pitch
// goes on from the phase the wave reached, a tone out of silence starts
// afresh.
struct WavFile {
  bool failed = false;
  std::string error;
  // Checked while rendering: once true, rendering stops and the file fails.
  const std::atomic<bool>* cancel = nullptr;

  // Starts the sound in `f` (left open: its owner closes it) with a header
  // to be completed by Finish; into a pipe, which cannot go back to it, with
  // the sizes a stream has (the largest, 0xFFFFFFFF), and Finish only flushes.
  bool Open(std::FILE* f);
  // The speaker changes to `hz` (0 off) at virtual time t ms.
  void Tone(int64_t t, int hz);
  // Renders up to t, completes the header and flushes; false when anything failed.
  bool Finish(int64_t t);

 private:
  void RenderTo(int64_t t);
  void Put(const int16_t* samples, size_t count);
  std::FILE* file_ = nullptr;
  ToneQueue wave_{kWavRate, 0, kWavLevel};
  int64_t samples_ = 0;
  bool stream_ = false;
};

// The longest sound a WAV file can hold, in ms: its data chunk counts bytes in 32 bits.
int64_t WavLimitMs();
