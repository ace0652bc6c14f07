// The accessible object behind each control's window. It wraps the system's standard client
// object of the window and answers name, role, state, value and description from the control's
// facts; location, parent, children, navigation and hit testing stay the system's. Setting these
// properties on the standard object through IAccPropServices would be shorter, but Wine does not
// implement it (SetHwndPropStr gives E_NOTIMPL), so the window answers WM_GETOBJECT itself.
#include "toolkit/win32/accessible_object.h"

// <initguid.h> first: it makes <oleacc.h> define IID_IAccessible in this file. With only the
// declaration, calls from another process fail with E_NOINTERFACE under Wine.
#include <initguid.h>
//
#include <oleacc.h>

#include <new>
#include <utility>

namespace toolkit::internal {
namespace {

LONG RoleNumber(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::kWindow:
      // The client area of a window: the window object around it (title bar, frame) stays the
      // system's, with the role window.
      return ROLE_SYSTEM_CLIENT;
    case AccessibleRole::kPushButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::kText:
      return ROLE_SYSTEM_TEXT;
    case AccessibleRole::kStaticText:
      return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::kGrouping:
      return ROLE_SYSTEM_GROUPING;
  }
  return ROLE_SYSTEM_CLIENT;
}

bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// A string property for a caller: S_FALSE and no string when it is empty, as readers expect of
// an object without that property.
HRESULT GiveString(const std::wstring& text, BSTR* out, bool empty_is_a_value = false) {
  *out = nullptr;
  if (text.empty() && !empty_is_a_value)
    return S_FALSE;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

class AccessibleObject final : public IAccessible, public IOleWindow {
 public:
  AccessibleObject(HWND hwnd, IAccessible* standard, std::function<AccessibleFacts()> facts)
      : hwnd_(hwnd), standard_(standard), facts_(std::move(facts)) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr)
      return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
      *out = static_cast<IAccessible*>(this);
    } else if (iid == IID_IOleWindow) {
      *out = static_cast<IOleWindow*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
      delete this;
    return left;
  }

  // IDispatch: readers call IAccessible through its table of functions; late binding by name
  // is not offered.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr)
      return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info != nullptr)
      *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IOleWindow: WindowFromAccessibleObject asks for it.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
    if (out == nullptr)
      return E_POINTER;
    *out = nullptr;
    if (!Connected())
      return CO_E_OBJNOTCONNECTED;
    *out = hwnd_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IAccessible: the control's own properties.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
    if (out == nullptr)
      return E_POINTER;
    if (!IsSelf(child))
      return Standard([&](IAccessible* s) { return s->get_accName(child, out); });
    return FromFacts([&](const AccessibleFacts& f) { return GiveString(f.name, out); });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
    if (out == nullptr)
      return E_POINTER;
    if (!IsSelf(child)) {
      return Standard([&](IAccessible* s) { return s->get_accDescription(child, out); });
    }
    return FromFacts([&](const AccessibleFacts& f) { return GiveString(f.description, out); });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
    if (out == nullptr)
      return E_POINTER;
    if (!IsSelf(child))
      return Standard([&](IAccessible* s) { return s->get_accValue(child, out); });
    return FromFacts([&](const AccessibleFacts& f) {
      // An empty field still has a value, the empty text; a button has none.
      if (f.role == AccessibleRole::kText)
        return GiveString(f.value, out, true);
      if (f.value.empty()) {
        *out = nullptr;
        return DISP_E_MEMBERNOTFOUND;
      }
      return GiveString(f.value, out);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
    if (out == nullptr)
      return E_POINTER;
    if (!IsSelf(child))
      return Standard([&](IAccessible* s) { return s->get_accRole(child, out); });
    return FromFacts([&](const AccessibleFacts& f) {
      VariantInit(out);
      out->vt = VT_I4;
      out->lVal = RoleNumber(f.role);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
    if (out == nullptr)
      return E_POINTER;
    if (!IsSelf(child))
      return Standard([&](IAccessible* s) { return s->get_accState(child, out); });
    return FromFacts([&](const AccessibleFacts& f) {
      // The system knows whether the window shows (invisible, off screen); the control knows
      // whether it is enabled and has the focus.
      constexpr LONG kOwn =
          STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_UNAVAILABLE;
      LONG state = 0;
      VARIANT system;
      VariantInit(&system);
      if (SUCCEEDED(standard_->get_accState(child, &system)) && system.vt == VT_I4) {
        state = system.lVal & ~kOwn;
      }
      VariantClear(&system);
      if (f.focusable)
        state |= STATE_SYSTEM_FOCUSABLE;
      if (f.focused)
        state |= STATE_SYSTEM_FOCUSED;
      if (f.unavailable)
        state |= STATE_SYSTEM_UNAVAILABLE;
      VariantInit(out);
      out->vt = VT_I4;
      out->lVal = state;
      return S_OK;
    });
  }

  // IAccessible: the rest is the standard object's.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
    return Standard([&](IAccessible* s) { return s->get_accParent(out); });
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* out) override {
    return Standard([&](IAccessible* s) { return s->get_accChildCount(out); });
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return Standard([&](IAccessible* s) { return s->get_accChild(child, out); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override {
    return Standard([&](IAccessible* s) { return s->get_accHelp(child, out); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return Standard([&](IAccessible* s) { return s->get_accHelpTopic(file, child, topic); });
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
    if (out == nullptr)
      return E_POINTER;
    if (!IsSelf(child)) {
      return Standard([&](IAccessible* s) { return s->get_accKeyboardShortcut(child, out); });
    }
    return FromFacts(
        [&](const AccessibleFacts& f) { return GiveString(f.keyboard_shortcut, out); });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
    return Standard([&](IAccessible* s) { return s->get_accFocus(out); });
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
    return Standard([&](IAccessible* s) { return s->get_accSelection(out); });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
    return Standard([&](IAccessible* s) { return s->get_accDefaultAction(child, out); });
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return Standard([&](IAccessible* s) { return s->accSelect(flags, child); });
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return Standard(
        [&](IAccessible* s) { return s->accLocation(left, top, width, height, child); });
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* out) override {
    return Standard([&](IAccessible* s) { return s->accNavigate(direction, start, out); });
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* out) override {
    return Standard([&](IAccessible* s) { return s->accHitTest(x, y, out); });
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return Standard([&](IAccessible* s) { return s->accDoDefaultAction(child); });
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return Standard([&](IAccessible* s) { return s->put_accName(child, name); });
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return Standard([&](IAccessible* s) { return s->put_accValue(child, value); });
  }

 private:
  ~AccessibleObject() { Disconnect(); }

  // A reader may keep the object after the window is gone: from then on it only hears that the
  // object is disconnected, and the facts (which point into the control) are never called again.
  bool Connected() {
    if (standard_ != nullptr && !IsWindow(hwnd_))
      Disconnect();
    return standard_ != nullptr;
  }
  void Disconnect() {
    facts_ = nullptr;
    if (standard_ != nullptr)
      std::exchange(standard_, nullptr)->Release();
  }

  template <class Call>
  HRESULT Standard(Call call) {
    if (!Connected())
      return CO_E_OBJNOTCONNECTED;
    return call(standard_);
  }

  // No exception may leave a COM call: the caller is another process or the system.
  template <class Answer>
  HRESULT FromFacts(Answer answer) {
    if (!Connected())
      return CO_E_OBJNOTCONNECTED;
    try {
      return answer(facts_());
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    } catch (...) {
      return E_FAIL;
    }
  }

  LONG references_ = 1;
  HWND hwnd_;
  IAccessible* standard_;
  std::function<AccessibleFacts()> facts_;
};

}  // namespace

// Marshalling the object into the reply needs COM on the window's thread; a single-threaded
// apartment, so that readers' calls arrive through this thread's message loop, between the
// program's own events. It stays until the thread ends. A thread already in the multithreaded
// apartment gets no objects of ours: readers' calls would come on other threads there.
bool ComApartmentReady() {
  thread_local const bool ready = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  return ready;
}

LRESULT AnswerGetObject(HWND hwnd, WPARAM wparam, LPARAM lparam,
                        std::function<AccessibleFacts()> facts) {
  // The object id is a DWORD; on 64-bit Windows its sign is not always extended into lparam.
  if (static_cast<DWORD>(lparam) != static_cast<DWORD>(OBJID_CLIENT))
    return 0;
  if (!facts || !ComApartmentReady())
    return 0;
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, IID_IAccessible,
                                       reinterpret_cast<void**>(&standard)))) {
    return 0;
  }
  auto* object = new (std::nothrow) AccessibleObject(hwnd, standard, std::move(facts));
  if (object == nullptr) {
    standard->Release();
    return 0;
  }
  // The reply holds its own reference; ours goes now, so the object lives as long as readers
  // hold it.
  const LRESULT reply =
      LresultFromObject(IID_IAccessible, wparam, static_cast<IAccessible*>(object));
  object->Release();
  return reply > 0 ? reply : 0;
}

void NotifyAccessibleEvent(HWND hwnd, DWORD event) {
  NotifyWinEvent(event, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace toolkit::internal
