// Which properties windows and each kind of control have, and how a
// written value is taken, the same on both toolkits. A property a kind
// lacks reads 0 or empty and ignores writes; each toolkit only reads and
// writes its native windows.
#pragma once

#include <cstddef>
#include <optional>

#include "toolkit/form_def.h"
#include "toolkit/toolkit.h"

namespace kestara {

bool ControlHas(Kind kind, Prop property);
bool WindowHas(Prop property);

// Kinds that show text in a font and colour of their own.
bool ShowsText(Kind kind);

// A number as the native calls take it: clamped to int.
int IntOf(const Value& value);
// Places may be anywhere; sizes and timer periods are never negative.
int SizeOf(const Value& value);
int PeriodOf(const Value& value);
// 1 is the save dialog, anything else the open one.
int DialogTypeOf(const Value& value);
// 0 left, 1 centre, 2 right; any other value changes nothing.
std::optional<int> AlignmentOf(const Value& value);
// An item's index or -1 for none; any other value changes nothing.
std::optional<int> SelectionOf(const Value& value, std::size_t items);

}  // namespace kestara
