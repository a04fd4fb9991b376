// Routines over local text (CP936 bytes). A lead byte (0x81..0xFE) and the
// byte after it are one character: searches and replacements step over such
// a pair as a unit, so a match never starts on its second byte. Every other
// byte is a character of its own, the euro sign 0x80 among them. Positions
// are 1-based and count bytes; a search that finds nothing gives -1.
#pragma once

#include <string>
#include <string_view>

namespace kestara {

// Whether a byte opens a two-byte character. 0x80 (the euro sign) and 0xFF
// stand alone; the second byte of a pair may be 0x40..0xFE, 0x80 included.
constexpr bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
inline bool IsLeadByte(char c) { return IsLeadByte(static_cast<unsigned char>(c)); }

// Byte length of the character that starts at `pos` (1 or 2; 1 for a lead
// byte standing alone at the end).
inline size_t CharLength(std::string_view text, size_t pos) {
  return (IsLeadByte(text[pos]) && pos + 1 < text.size()) ? 2 : 1;
}

// First and last occurrence of `what`; an empty `what` is never found.
int FindFirst(std::string_view text, std::string_view what);
int FindLast(std::string_view text, std::string_view what);

// FindFirst with the ASCII letters folded.
int FindFirstNoCase(std::string_view text, std::string_view what);

// Every occurrence of `what`, scanned from the first byte, replaced by
// `with`; replaced text is not scanned again. An empty `what` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

// Removes the leading and the trailing run of spaces and full-width spaces
// (0xA1 0xA1); tabs, CR and LF stay. A lead byte standing alone at the end
// is dropped first, so it cannot shield trailing spaces.
std::string TrimSpaces(std::string_view text);

// ASCII letters only; the bytes of a double-byte character stay as they are.
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

}  // namespace kestara
