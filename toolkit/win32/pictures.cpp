#include "toolkit/win32/pictures.h"

#include <objidl.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstring>
#include <utility>

namespace kestara::win32 {
namespace {

template <typename T>
struct Released {
  T* p = nullptr;
  ~Released() {
    if (p) p->Release();
  }
};

struct GlobalMemory {
  HGLOBAL h = nullptr;
  ~GlobalMemory() {
    if (h) GlobalFree(h);
  }
};

}  // namespace

Picture Picture::FromBytes(const Bytes& bytes) {
  if (bytes.empty()) return Picture();
  GlobalMemory memory{GlobalAlloc(GMEM_MOVEABLE, bytes.size())};
  if (!memory.h) return Picture();
  void* at = GlobalLock(memory.h);
  if (!at) return Picture();
  std::memcpy(at, bytes.data(), bytes.size());
  GlobalUnlock(memory.h);
  Released<IStream> stream;
  if (FAILED(CreateStreamOnHGlobal(memory.h, FALSE, &stream.p))) return Picture();
  Released<IPicture> picture;
  if (FAILED(OleLoadPicture(stream.p, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                            reinterpret_cast<void**>(&picture.p)))) {
    return Picture();
  }
  OLE_HANDLE handle = 0;
  SHORT type = PICTYPE_NONE;
  if (FAILED(picture.p->get_Type(&type)) || type != PICTYPE_BITMAP || FAILED(picture.p->get_Handle(&handle))) {
    return Picture();
  }
  // The picture object owns its bitmap; the program keeps a copy of its own.
  HANDLE copy =
      CopyImage(reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle)), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  return copy ? Picture(static_cast<HBITMAP>(copy)) : Picture();
}

Picture::Picture(HBITMAP bitmap) : bitmap_(bitmap) {
  BITMAP info{};
  if (GetObjectW(bitmap_, sizeof info, &info) != 0) {
    width_ = info.bmWidth;
    height_ = info.bmHeight;
  }
}

Picture::~Picture() {
  if (bitmap_) DeleteObject(bitmap_);
}

Picture::Picture(Picture&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Picture& Picture::operator=(Picture&& other) noexcept {
  if (this != &other) {
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = std::exchange(other.bitmap_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

}  // namespace kestara::win32
