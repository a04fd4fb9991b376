// Sound playback of the Win32 toolkit. Under Wine with no audio device the
// system's playback may fail: the calls must then simply return.
#include "toolkit/win32/windows_api.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit_win32/media_files.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/services_sound.h"

namespace kestara {
namespace {

using test::ReadMedia;

// A file whose chunk sizes claim far more than it holds: the system's
// reader would follow them past the end of the buffer.
Bytes Lying(Bytes wav) {
  const std::size_t data = wav.find("data");
  if (data != Bytes::npos) wav.replace(data + 4, 4, "\xFF\xFF\xFF\x7F");
  wav.replace(4, 4, "\xFF\xFF\xFF\x7F");
  return wav;
}

TEST(Win32Sound, PlaysReplacesAndStops) {
  const Bytes alert = ReadMedia("alert.wav");
  ASSERT_GT(alert.size(), 44u);
  {
    // The toolkit keeps its own copy: the caller's buffer may go at once.
    Bytes passing = alert;
    PlaySoundBytes(passing);
    passing.assign(passing.size(), '\x55');
  }
  Sleep(100);
  PlaySoundBytes(alert);  // replaces the sound playing
  Sleep(100);
  PlaySoundBytes(Bytes());  // stops it
  PlaySoundBytes(alert);
  win32::StopPlaying();  // as at the program's end
  win32::StopPlaying();
}

TEST(Win32Sound, BytesThatAreNoPlayableWavAreRefused) {
  const Bytes alert = ReadMedia("alert.wav");
  const Bytes cases[] = {
      alert.substr(0, 30),
      Lying(alert),
      Bytes("RIFF\x24\0\0\0WAVEfmt ", 16),
      Bytes(1000, '\0'),
  };
  for (const Bytes& wav : cases) {
    PlaySoundBytes(wav);
    Sleep(50);
  }
  PlaySoundBytes(Bytes());
}

}  // namespace
}  // namespace kestara
