// Owners of the GDI objects the toolkit's painting makes and selects.
#pragma once

#include "toolkit/win32/windows_api.h"

namespace kestara::win32 {

// A pen, brush, bitmap or region, deleted with its owner.
struct GdiObject {
  HGDIOBJ handle;
  explicit GdiObject(HGDIOBJ owned) : handle(owned) {}
  ~GdiObject() {
    if (handle) DeleteObject(handle);
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
};

// An object selected into a device context until the end of the scope.
struct SelectedObject {
  HDC dc;
  HGDIOBJ old;
  SelectedObject(HDC into, HGDIOBJ object) : dc(into), old(SelectObject(into, object)) {}
  ~SelectedObject() { SelectObject(dc, old); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
};

// A memory device context compatible with another, with a bitmap in it.
struct MemoryDc {
  HDC dc;
  HGDIOBJ old;
  MemoryDc(HDC compatible, HGDIOBJ bitmap) : dc(CreateCompatibleDC(compatible)), old(SelectObject(dc, bitmap)) {}
  ~MemoryDc() {
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
};

inline COLORREF ColourOf(unsigned value) { return static_cast<COLORREF>(value & 0xFFFFFF); }

}  // namespace kestara::win32
