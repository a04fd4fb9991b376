// ParseWav on arbitrary files: whatever it accepts is a PCM format it can
// play, and the sample data it points at lies inside the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/check.h"
#include "toolkit/wav_parser.h"

namespace {

std::uint32_t Le32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const auto sound = kestara::ParseWav(file);
  if (!sound) return 0;
  FUZZ_CHECK(file.substr(0, 4) == "RIFF" && file.substr(8, 4) == "WAVE");
  FUZZ_CHECK(sound->channels == 1 || sound->channels == 2);
  FUZZ_CHECK(sound->bitsPerSample == 8 || sound->bitsPerSample == 16);
  FUZZ_CHECK(sound->sampleRate > 0 && sound->sampleRate <= 384000);
  // Whole frames of a "data" chunk, inside the bytes held and inside the chunk.
  const std::size_t frame = static_cast<std::size_t>(sound->channels * sound->bitsPerSample / 8);
  FUZZ_CHECK(sound->dataSize > 0 && sound->dataSize % frame == 0);
  FUZZ_CHECK(sound->dataOffset >= 20 && sound->dataOffset <= file.size());
  FUZZ_CHECK(sound->dataSize <= file.size() - sound->dataOffset);
  FUZZ_CHECK(file.substr(sound->dataOffset - 8, 4) == "data");
  FUZZ_CHECK(sound->dataSize <= Le32(file, sound->dataOffset - 4));
  return 0;
}
