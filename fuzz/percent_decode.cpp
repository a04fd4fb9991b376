// PercentDecode on arbitrary pages: the fast in-place decoder against a
// plain escape decoder followed by the code-page layer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "translate/code_page.h"
#include "translate/percent_codec.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%XX" becomes its byte (a zero byte is dropped); any other "%" stays.
std::string PlainUnescape(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      const char value = static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      if (value != '\0') bytes += value;
      i += 3;
    } else {
      bytes += text[i++];
    }
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestara;
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const std::string decoded = PercentDecode(page);

  // The page is text: it ends at its first zero byte.
  const std::string_view text = page.substr(0, page.find('\0'));
  FUZZ_CHECK(decoded.find('\0') == std::string::npos);
  // Decoding never grows the text; the decoder works in place on that.
  FUZZ_CHECK(decoded.size() <= text.size());
  FUZZ_CHECK(decoded == Utf8ToLocal(PlainUnescape(text)));
  // What comes out are characters of the code page: they read back as themselves.
  FUZZ_CHECK(Utf8ToLocal(LocalToUtf8(decoded)) == decoded);
  return 0;
}
