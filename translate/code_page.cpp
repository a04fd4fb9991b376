/*
 * Converts between CP936 local bytes, UTF-16 and UTF-8, with UTF-16 in the middle: the
 * local-to-UTF-8 and UTF-8-to-local shortcuts pass through it. Bytes under 0x80 map to the same
 * code unit in every direction; other local characters go through the code_page_chars tables, and
 * multi-byte UTF-8 through ReadUtf8Sequence. Input that cannot be converted never stops a
 * conversion: it yields a replacement character and the scan moves on.
 */
#include "translate/code_page.h"

#include "translate/code_page_chars.h"
#include "translate/local_text.h"
#include "translate/utf8_sequence.h"

namespace kestara {
namespace {

// Encodes by range; e.g. U+20AC is at least 0x800 and below 0x10000, so it becomes the three bytes
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Code points above the BMP become a surrogate pair; e.g. U+1F600 minus 0x10000 is 0xF600, giving
// D83D DE00.
void AppendWide(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

}  // namespace

std::u16string LocalToWide(std::string_view local) {
  std::u16string out;
  out.reserve(local.size());
  size_t i = 0;
  while (i < local.size()) {
    unsigned char b = static_cast<unsigned char>(local[i]);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    // A pair, or a byte of its own (the euro sign 0x80, the invalid 0xFF,
    // a lead byte without its second byte at the end).
    const size_t len = CharLength(local, i);
    char16_t wide = 0;
    // The whole length from CharLength is skipped either way, so a pair the table rejects gives
    // one '?', not two.
    if (code_page_chars::LocalCharToWide(local.substr(i, len), wide)) {
      out.push_back(wide);
    } else {
      out.push_back(u'?');  // not a character of the code page
    }
    i += len;
  }
  return out;
}

std::string WideToLocal(std::u16string_view wide) {
  std::string out;
  out.reserve(wide.size() * 2);
  size_t i = 0;
  while (i < wide.size()) {
    char16_t u = wide[i];
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
      ++i;
      continue;
    }
    if (u >= 0xD800 && u <= 0xDFFF) {
      // GBK has no characters beyond the BMP: a pair is one '?'.
      bool pair = u <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF;
      out.push_back('?');
      i += pair ? 2 : 1;
      continue;
    }
    if (!code_page_chars::WideCharToLocal(u, out)) out.push_back('?');
    ++i;
  }
  return out;
}

std::u16string Utf8ToWide(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  size_t i = 0;
  const size_t n = utf8.size();
  auto byte = [&](size_t k) { return static_cast<unsigned char>(utf8[k]); };
  while (i < n) {
    unsigned char b = byte(i);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    // Only non-ASCII bytes reach ReadUtf8Sequence, which returns the code point and the number of
    // bytes it used.
    const Utf8Step step = ReadUtf8Sequence(reinterpret_cast<const unsigned char*>(utf8.data()), i, n);
    AppendWide(out, step.codePoint);
    i += step.length;
  }
  return out;
}

std::string WideToUtf8(std::u16string_view wide) {
  std::string out;
  out.reserve(wide.size() * 3);
  for (size_t i = 0; i < wide.size(); ++i) {
    char32_t u = wide[i];
    // A high surrogate followed by a low one combines; e.g. D83D DE00 gives 0x10000 + (0x3D << 10)
    // + 0x200 = U+1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
      u = 0x10000 + ((u - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      u = 0xFFFD;
    }
    AppendUtf8(out, u);
  }
  return out;
}

std::string LocalToUtf8(std::string_view local) { return WideToUtf8(LocalToWide(local)); }

std::string Utf8ToLocal(std::string_view utf8) { return WideToLocal(Utf8ToWide(utf8)); }

}  // namespace kestara
