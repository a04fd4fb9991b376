// Asynchronous playback of a WAV file held in memory. PlaySound reads the
// file's chunks as their sizes say, with no bound of its own, so it only
// gets a file the toolkit wrote itself: the samples the parser found, under
// a plain header. That copy lives until the next sound replaces it.
#include "toolkit/win32/windows_api.h"
#include <mmsystem.h>

#include <cstdint>
#include <optional>

#include "toolkit/wav_parser.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/services_sound.h"

namespace kestara {
namespace {

Bytes& Playing() {
  static Bytes playing;
  return playing;
}

void Append(Bytes& to, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) to.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A RIFF/WAVE file of a "fmt " chunk for PCM and the "data" chunk.
Bytes CanonicalWav(const WavSound& sound, std::string_view samples) {
  const auto channels = static_cast<std::uint32_t>(sound.channels);
  const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
  const auto bits = static_cast<std::uint32_t>(sound.bitsPerSample);
  const std::uint32_t blockAlign = channels * bits / 8;
  Bytes file;
  file.reserve(44 + samples.size());
  file += "RIFF";
  Append(file, static_cast<std::uint32_t>(36 + samples.size()), 4);
  file += "WAVEfmt ";
  Append(file, 16, 4);
  Append(file, 1, 2);  // PCM
  Append(file, channels, 2);
  Append(file, rate, 4);
  Append(file, rate * blockAlign, 4);
  Append(file, blockAlign, 2);
  Append(file, bits, 2);
  file += "data";
  Append(file, static_cast<std::uint32_t>(samples.size()), 4);
  file += samples;
  return file;
}

}  // namespace

namespace win32 {

void StopPlaying() {
  PlaySoundW(nullptr, nullptr, 0);  // returns once the old samples are let go
  Bytes().swap(Playing());
}

}  // namespace win32

// Bytes that are no playable WAV file stop the sound playing, as an
// empty buffer does.
void PlaySoundBytes(const Bytes& wav) {
  win32::StopPlaying();
  const std::optional<WavSound> sound = ParseWav(wav);
  if (!sound || sound->dataSize == 0) return;
  Playing() = CanonicalWav(*sound, std::string_view(wav).substr(sound->dataOffset, sound->dataSize));
  if (!PlaySoundW(reinterpret_cast<LPCWSTR>(Playing().data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT)) {
    Bytes().swap(Playing());
  }
}

}  // namespace kestara
