/*
 * Builds, once and on first use, the tables the percent codec reads instead of calling the code
 * page per character. FormEncoding fills an EncodedChar for every lead/trail pair and every single
 * byte by converting through LocalToUtf8 and escaping each UTF-8 byte. WideToLocalTable converts
 * each nonzero UTF-16 unit through WideToLocal. Both tables sit on the heap behind function-local
 * statics, so initialisation is thread-safe and the returned reference or pointer stays valid
 * until program exit.
 */
#include "translate/conversion_tables.h"

#include <memory>
#include <string>
#include <string_view>

#include "translate/code_page.h"
#include "translate/local_text.h"
#include "translate/percent_codec.h"

namespace kestara {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The pair table covers exactly the lead bytes.
static_assert(!IsLeadByte(static_cast<unsigned char>(kFirstLead - 1)) &&
              IsLeadByte(static_cast<unsigned char>(kFirstLead)) &&
              IsLeadByte(static_cast<unsigned char>(kFirstLead + kLeadBytes - 1)) &&
              !IsLeadByte(static_cast<unsigned char>(kFirstLead + kLeadBytes)));

// Writes three characters without a bounds check, so an entry can take at most seven escapes in
// its 23 bytes; byte 0xE4 gives "%E4".
void AppendEscape(EncodedChar& entry, unsigned char byte) {
  entry.text[entry.size++] = '%';
  entry.text[entry.size++] = kHexDigits[byte >> 4];
  entry.text[entry.size++] = kHexDigits[byte & 0x0F];
}

// Escapes of the UTF-8 bytes of one local character. A zero byte is never
// written (only a pair whose second byte is zero could yield one).
EncodedChar EncodeChar(std::string_view local) {
  // Value-initialised, so size starts at 0 and the unused text is zeros.
  EncodedChar entry{};
  for (char c : LocalToUtf8(local)) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u != 0) AppendEscape(entry, u);
  }
  return entry;
}

}  // namespace

const FormEncodeTables& FormEncoding() {
  static const std::unique_ptr<FormEncodeTables> tables = [] {
    auto t = std::make_unique<FormEncodeTables>();
    // Index example: lead 0x81 with trail 0x40 lands at 0x40, and lead 0x82 with trail 0 lands at
    // 256.
    for (int lead = kFirstLead; lead < kFirstLead + kLeadBytes; ++lead) {
      for (int trail = 0; trail < 0x100; ++trail) {
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        // Every trail byte gets an entry, whether or not the pair is a character, so a lookup
        // needs no range check.
        t->pairs[(lead - kFirstLead) * 256 + trail] = EncodeChar(std::string_view(pair, 2));
      }
    }
    for (int b = 0; b < 0x100; ++b) {
      EncodedChar& entry = t->singles[b];
      entry = EncodedChar{};
      const char c = static_cast<char>(b);
      if (b >= 0x80) {  // the euro sign, 0xFF, or a lead byte cut off at the end
        entry = EncodeChar(std::string_view(&c, 1));
      } else if (IsFormEscaped(c)) {
        AppendEscape(entry, static_cast<unsigned char>(b));
      } else if (b != 0) {
        entry.text[entry.size++] = c;
      }
    }
    return t;
  }();
  return *tables;
}

const LocalChar* WideToLocalTable() {
  static const std::unique_ptr<LocalChar[]> table = [] {
    auto t = std::make_unique<LocalChar[]>(0x10000);
    // Starting at 1 leaves entry 0 value-initialised with size 0, which is how the zero unit comes
    // to give nothing.
    for (unsigned u = 1; u < 0x10000; ++u) {
      const char16_t unit = static_cast<char16_t>(u);
      const std::string local = WideToLocal(std::u16string_view(&unit, 1));
      LocalChar& entry = t[u];
      // An empty result, or one longer than a character of two bytes, falls back to '?'.
      if (local.empty() || local.size() > 2) {
        entry.bytes[0] = '?';
        entry.size = 1;
      } else {
        entry.bytes[0] = local[0];
        // One-byte characters get a zero second byte, so size alone tells how many bytes count.
        entry.bytes[1] = local.size() > 1 ? local[1] : '\0';
        entry.size = static_cast<std::uint8_t>(local.size());
      }
    }
    return t;
  }();
  return table.get();
}

}  // namespace kestara
