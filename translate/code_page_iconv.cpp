// CP936 characters through iconv.
#include "translate/code_page_chars.h"

#include <iconv.h>

#include <mutex>

namespace kestara::code_page_chars {
namespace {

// One iconv descriptor per direction, opened once; conversions are
// serialised because a descriptor carries shift state.
class Converter {
 public:
  // iconv_open returns (iconv_t)-1 on failure. That value is kept, so the destructor skips closing
  // it and every ConvertUnit call returns false.
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts one complete unit (a character); false when iconv refuses it.
  bool ConvertUnit(const char* in, size_t inLen, std::string& out) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // Resets the shift state before each unit, so an earlier failed or partial conversion leaves
    // nothing behind.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* src = const_cast<char*>(in);
    size_t srcLeft = inLen;
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
    // Output that does not fit the buffer makes iconv fail with E2BIG, which ends up here as
    // false.
    if (r == static_cast<size_t>(-1) || srcLeft != 0) return false;
    out.append(buffer, static_cast<size_t>(dst - buffer));
    return true;
  }

 private:
  iconv_t cd_;
  std::mutex mutex_;
};

// A function-local static opens each descriptor only on first use and does so thread-safely.
Converter& GbkToUcs() {
  static Converter c("UTF-16LE", "CP936");
  return c;
}
Converter& UcsToGbk() {
  static Converter c("CP936", "UTF-16LE");
  return c;
}

}  // namespace

bool LocalCharToWide(std::string_view bytes, char16_t& wide) {
  std::string unit;
  // Rejects input that converted to other than one UTF-16 unit. For example, two ASCII bytes yield
  // four output bytes.
  if (!GbkToUcs().ConvertUnit(bytes.data(), bytes.size(), unit) || unit.size() != 2) return false;
  // Low byte first, as UTF-16LE is ordered: bytes 0x2D 0x4E give 0x4E2D.
  wide = static_cast<char16_t>(static_cast<unsigned char>(unit[0]) | (static_cast<unsigned char>(unit[1]) << 8));
  return true;
}

bool WideCharToLocal(char16_t wide, std::string& local) {
  // Split into UTF-16LE order: 0x4E2D becomes {0x2D, 0x4E}.
  const char unit[2] = {static_cast<char>(wide & 0xFF), static_cast<char>(wide >> 8)};
  return UcsToGbk().ConvertUnit(unit, 2, local);
}

}  // namespace kestara::code_page_chars
