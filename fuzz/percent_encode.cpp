// PercentEncodeFormValue on arbitrary local text: the form-value grammar,
// the table-driven encoder against the per-character conversion, and the
// round trip through PercentDecode where it must hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "fuzz/local_chars.h"
#include "translate/code_page.h"
#include "translate/percent_codec.h"

namespace {

// The bytes a form value escapes, written out here once more.
constexpr std::string_view kEscaped = "`~!@#$%^&*()-_=+[{]};:'\\|,<.>/?\"\r\n\t";
constexpr char kHex[] = "0123456789ABCDEF";

bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

void AppendEscape(std::string& out, unsigned char byte) {
  out += '%';
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

// The encoding character by character, over the code-page layer.
std::string ModelEncode(std::string_view local) {
  std::string out;
  for (size_t i = 0; i < local.size();) {
    const unsigned char b = static_cast<unsigned char>(local[i]);
    const size_t length = kestara::fuzzing::CharLengthAt(local, i);
    if (b >= 0x80) {
      for (char u : kestara::LocalToUtf8(local.substr(i, length)))
        if (u != '\0') AppendEscape(out, static_cast<unsigned char>(u));
    } else if (kEscaped.find(static_cast<char>(b)) != std::string_view::npos) {
      AppendEscape(out, b);
    } else if (b != 0) {
      out += static_cast<char>(b);
    }
    i += length;
  }
  return out;
}

bool IsWholeCharacters(std::string_view local) {
  if (local.find('\0') != std::string_view::npos) return false;
  for (size_t i = 0; i < local.size();) {
    const size_t length = kestara::fuzzing::CharLengthAt(local, i);
    const std::string_view c = local.substr(i, length);
    if (kestara::Utf8ToLocal(kestara::LocalToUtf8(c)) != c) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestara;
  const std::string_view local(reinterpret_cast<const char*>(data), size);
  const std::string encoded = PercentEncodeFormValue(local);

  // ASCII with no zero byte; a "%" starts an upper-case escape; no byte of
  // the escape set goes out bare.
  for (size_t i = 0; i < encoded.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(encoded[i]);
    FUZZ_CHECK(b != 0 && b < 0x80);
    if (b == '%') {
      FUZZ_CHECK(i + 2 < encoded.size() && IsUpperHex(encoded[i + 1]) && IsUpperHex(encoded[i + 2]));
      i += 2;
    } else {
      FUZZ_CHECK(kEscaped.find(static_cast<char>(b)) == std::string_view::npos);
    }
  }
  FUZZ_CHECK(encoded == ModelEncode(local));

  // Text made of characters (as the encoder steps through it) that the code
  // page reads back as themselves comes back from the decoder unchanged. A
  // zero byte, an invalid pair or a lone lead byte is lost on the way by
  // design.
  if (IsWholeCharacters(local)) FUZZ_CHECK(PercentDecode(encoded) == local);
  return 0;
}
