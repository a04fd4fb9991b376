/*
 * Answers a screen reader's request for a window's client-area object with a COM object that wraps
 * Windows' standard one. AnswerReaderQuery creates the standard object, wraps it together with the
 * window and the facts callback, and hands the wrapper to LresultFromObject. Every IDispatch and
 * IAccessible call is passed on to the standard object, with one exception. For the window itself,
 * the name, role and state ask the callback afresh on each call and lay its answer over Windows'.
 * The wrapper counts its own references; when the last one goes, it deletes itself and releases
 * the standard object.
 */
#include "toolkit/win32/reader_object.h"

#include <oleacc.h>

#include <atomic>

namespace kestara::win32 {
namespace {

// IID_IAccessible, spelt out: mingw's import library gives the address of
// a thunk under that name.
constexpr GUID kIAccessible{0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// A VT_I4 CHILDID_SELF child asks about the window itself; questions about its child elements are
// left to Windows alone.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Windows' object, with every question passed on to it except the name,
// role and state of the window itself.
class OverlaidObject final : public IAccessible {
 public:
  // Takes over the reference the caller holds on standard; the destructor releases it.
  OverlaidObject(HWND window, IAccessible* standard, ReaderFactsOf factsOf)
      : window_(window), standard_(standard), factsOf_(factsOf) {}
  OverlaidObject(const OverlaidObject&) = delete;
  OverlaidObject& operator=(const OverlaidObject&) = delete;

  // IUnknown. Other interfaces of the standard object (IEnumVARIANT,
  // IOleWindow) are its own.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    // These three identities all give this object, so a reader reaching it through any of them
    // meets the overlay. Every other interface belongs to the standard object.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, kIAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(iid, object);
  }
  // Increments and decrements are atomic, so concurrent AddRef and Release calls do not lose
  // counts.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  // The object deletes itself when its last reference goes; the count returned is the one left.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
    return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, badArgument);
  }

  // IAccessible: what the overlay changes.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    ReaderFacts facts;
    // Windows answers when there is no out pointer, the child is not the window, the facts cannot
    // be had, or the name is empty.
    if (!name || !IsSelf(child) || !Facts(&facts) || facts.name.empty()) return standard_->get_accName(child, name);
    *name = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(facts.name.data()), static_cast<UINT>(facts.name.size()));
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    ReaderFacts facts;
    if (!role || !IsSelf(child) || !Facts(&facts) || facts.role == 0) return standard_->get_accRole(child, role);
    role->vt = VT_I4;
    role->lVal = facts.role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    // Windows' states come first. The unavailable flag is added only to a successful numeric
    // answer about the window itself.
    const HRESULT result = standard_->get_accState(child, state);
    ReaderFacts facts;
    if (SUCCEEDED(result) && state && state->vt == VT_I4 && IsSelf(child) && Facts(&facts) && facts.unavailable)
      state->lVal |= STATE_SYSTEM_UNAVAILABLE;
    return result;
  }

  // IAccessible: the rest, as Windows answers.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return standard_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
    return standard_->get_accHelp(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override {
    return standard_->get_accKeyboardShortcut(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* text) override {
    return standard_->get_accDefaultAction(child, text);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return standard_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // The destructor is private, so only Release deletes the object.
  ~OverlaidObject() { standard_->Release(); }

  // IsWindow is checked first, so the callback never sees the handle of a destroyed window.
  bool Facts(ReaderFacts* facts) const { return IsWindow(window_) && factsOf_(window_, facts); }

  HWND window_;
  IAccessible* standard_;
  ReaderFactsOf factsOf_;
  std::atomic<ULONG> references_{1};
};

}  // namespace

LRESULT AnswerReaderQuery(HWND window, WPARAM wParam, LPARAM lParam, ReaderFactsOf factsOf) {
  // Object ids are negative 32-bit values, so only the low half of lParam is compared. Any object
  // other than the client area gets 0.
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, kIAccessible, reinterpret_cast<void**>(&standard))))
    return 0;
  // The new object starts with one reference, which this function holds.
  auto* overlaid = new OverlaidObject(window, standard, factsOf);
  const LRESULT answer = LresultFromObject(kIAccessible, wParam, overlaid);
  overlaid->Release();  // the answer holds its own reference
  // A failed answer is negative and becomes 0, so the caller passes the message to its default.
  return answer > 0 ? answer : 0;
}

}  // namespace kestara::win32
