// The accessible objects of the Win32 back-end, read in-process the way a screen reader reads
// them: AccessibleObjectFromWindow on a real window whose procedure answers WM_GETOBJECT.
#include <windows.h>
//
#include <initguid.h>
//
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/win32/accessible_object.h"
#include "toolkit/win32/testing.h"

namespace toolkit::internal {
namespace {

// The WinEvent id the live-region tests hook. EventListener passes it as both ends of the hook's
// range, so only this event is heard.
constexpr DWORD kLiveRegionChanged = 0x8019;

// A window whose accessible facts come from a function the test may change at any time.
class FactsWindow {
 public:
  // Without a parent the window is a hidden popup, and with one it is a visible child. Tests that
  // read visibility-dependent state call ShowWindow first. StateKeepsWhatTheSystemKnowsOfTheWindow
  // relies on the popup reading invisible until shown.
  explicit FactsWindow(AccessibleFacts facts, HWND parent = nullptr) : facts_(std::move(facts)) {
    // The first construction registers the class, and every later window in the process reuses its
    // name, so the procedure is shared by all instances.
    static const wchar_t* const kClass = [] {
      WNDCLASSW window_class{};
      window_class.lpfnWndProc = &Procedure;
      window_class.hInstance = GetModuleHandleW(nullptr);
      window_class.lpszClassName = L"AccessibleObjectTestWindow";
      RegisterClassW(&window_class);
      return window_class.lpszClassName;
    }();
    // LocationAndParentAreTheSystemsOwn checks the 200 by 40 size given here against accLocation's
    // width and height.
    hwnd_ = CreateWindowExW(0, kClass, L"", parent ? WS_CHILD | WS_VISIBLE : WS_POPUP, 10, 10, 200,
                            40, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The pointer is stored only after creation, so messages sent during CreateWindowExW find no
    // object and go to DefWindowProcW. The object must stay at this address while the window
    // lives. The deleted copy operations also leave it without implicit moves.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  // Because Destroy clears hwnd_, the destructor does nothing after an explicit Destroy.
  ~FactsWindow() { Destroy(); }
  FactsWindow(const FactsWindow&) = delete;
  FactsWindow& operator=(const FactsWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // Returned by reference so a test can change the facts after the accessible object was handed
  // out. The procedure reads facts_ on every question, so the change takes effect on the next one.
  AccessibleFacts& facts() { return facts_; }
  // Counts how many times the facts function was called.
  // AnObjectKeptAfterItsWindowIsGoneFailsWithoutAskingTheControl uses it to show that a dead
  // object no longer reaches the window.
  int asked() const { return asked_; }
  void Destroy() {
    if (hwnd_ != nullptr)
      DestroyWindow(std::exchange(hwnd_, nullptr));
  }

 private:
  // WM_GETOBJECT goes to AnswerGetObject with a lambda that counts the call and returns a copy of
  // facts_. A zero answer falls through to DefWindowProcW, so the system keeps answering the
  // object ids the back-end leaves alone.
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // This is null for messages that arrive before the constructor stores the pointer, and those
    // skip the WM_GETOBJECT branch.
    auto* self = reinterpret_cast<FactsWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_GETOBJECT && self != nullptr) {
      const LRESULT answer = AnswerGetObject(hwnd, wparam, lparam, [self] {
        ++self->asked_;
        return self->facts_;
      });
      if (answer != 0)
        return answer;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }

  AccessibleFacts facts_;
  HWND hwnd_ = nullptr;
  int asked_ = 0;
};

// Every IAccessible call in these tests passes this VT_I4 CHILDID_SELF variant, so each question
// is about the object itself and not a child.
VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// The window's client object as a reader gets it; released at the end of the scope.
struct Accessible {
  // Asks for OBJID_CLIENT, which reaches the window's WM_GETOBJECT handler. Tests assert result
  // before touching object. On failure object stays null and the destructor releases nothing.
  explicit Accessible(HWND hwnd) {
    result = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&object));
  }
  ~Accessible() {
    if (object != nullptr)
      object->Release();
  }
  Accessible(const Accessible&) = delete;
  Accessible& operator=(const Accessible&) = delete;

  HRESULT result = E_FAIL;
  IAccessible* object = nullptr;
};

// A string property and the result of asking it; a missing string reads as empty.
struct Text {
  HRESULT result;
  std::wstring text;
  bool present;
};
// Copies the BSTR by SysStringLen, so the length comes from the string itself. A null BSTR becomes
// an absent, empty Text, which keeps it distinct from a present empty value. The BSTR is freed
// here, so callers must not use it afterwards.
Text Take(HRESULT result, BSTR text) {
  Text taken{result, text != nullptr ? std::wstring(text, SysStringLen(text)) : L"",
             text != nullptr};
  SysFreeString(text);
  return taken;
}
// NameOf, ValueOf and DescriptionOf return the HRESULT alongside the text. This lets the table
// check S_OK, S_FALSE and DISP_E_MEMBERNOTFOUND separately from the string.
Text NameOf(IAccessible* object) {
  BSTR text = nullptr;
  const HRESULT result = object->get_accName(Self(), &text);
  return Take(result, text);
}
Text ValueOf(IAccessible* object) {
  BSTR text = nullptr;
  const HRESULT result = object->get_accValue(Self(), &text);
  return Take(result, text);
}
Text DescriptionOf(IAccessible* object) {
  BSTR text = nullptr;
  const HRESULT result = object->get_accDescription(Self(), &text);
  return Take(result, text);
}
// Uses EXPECT rather than ASSERT because ASSERT needs a void function. On failure it still returns
// lVal, which the caller's comparison then reports as well.
LONG RoleOf(IAccessible* object) {
  VARIANT role;
  VariantInit(&role);
  EXPECT_EQ(object->get_accRole(Self(), &role), S_OK);
  EXPECT_EQ(role.vt, VT_I4);
  return role.lVal;
}
// Returns the whole state word. Callers mask the bits they check, because the system adds bits of
// its own.
LONG StateOf(IAccessible* object) {
  VARIANT state;
  VariantInit(&state);
  EXPECT_EQ(object->get_accState(Self(), &state), S_OK);
  EXPECT_EQ(state.vt, VT_I4);
  return state.lVal;
}

// The buffer allows 4 bytes per UTF-16 unit, more than any unit needs. It is then cut to the count
// the conversion returns. For example, L"Кто" is 3 units, gets a 12-byte buffer and is cut to 6
// bytes. An empty string converts to 0 bytes and stays empty.
std::string Utf8(const std::wstring& text) {
  std::string bytes(text.size() * 4, '\0');
  bytes.resize(static_cast<size_t>(
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          static_cast<int>(bytes.size()), nullptr, nullptr)));
  return bytes;
}

class AccessibleObjectTest : public ::testing::Test {
 protected:
  // Each test gets its own apartment-threaded COM, because AccessibleObjectFromWindow and the
  // returned objects need COM on this thread. TearDown balances the call.
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  }
  void TearDown() override { CoUninitialize(); }
};

// Each row builds a fresh window and reads the role, then the name, value and description. An
// empty name or description answers S_FALSE with no string. A value exists only for the text role,
// and every other role answers DISP_E_MEMBERNOTFOUND.
TEST_F(AccessibleObjectTest, EachRoleReadsWithTheControlsNameValueAndDescription) {
  struct Row {
    const char* what;
    AccessibleFacts facts;
    LONG role;  // MSAA's role numbers
    Text name, value, description;
  };
  // The "empty edit" row and the "nameless" row differ on purpose. An edit's empty value is
  // present with S_OK, while an empty name is absent with S_FALSE.
  const Row rows[] = {
      {"push button",
       {L"Команда №2, 1. Кто быстрее, +5 балл", L"", L"", AccessibleRole::kPushButton, true, false,
        false},
       0x2B,
       {S_OK, L"Команда №2, 1. Кто быстрее, +5 балл", true},
       {DISP_E_MEMBERNOTFOUND, L"", false},
       {S_FALSE, L"", false}},
      {"edit with a score",
       {L"Команда №2, 1. Кто быстрее", L"", L"-15", AccessibleRole::kText, true, false, false},
       0x2A,
       {S_OK, L"Команда №2, 1. Кто быстрее", true},
       {S_OK, L"-15", true},
       {S_FALSE, L"", false}},
      {"empty edit: its value is the empty text",
       {L"Команда №1", L"", L"", AccessibleRole::kText, true, false, false},
       0x2A,
       {S_OK, L"Команда №1", true},
       {S_OK, L"", true},
       {S_FALSE, L"", false}},
      {"static text",
       {L"1. Кто быстрее", L"", L"", AccessibleRole::kStaticText, false, false, false},
       0x29,
       {S_OK, L"1. Кто быстрее", true},
       {DISP_E_MEMBERNOTFOUND, L"", false},
       {S_FALSE, L"", false}},
      {"grouping with a description",
       {L"Совы", L"Команда №1", L"", AccessibleRole::kGrouping, false, false, false},
       0x14,
       {S_OK, L"Совы", true},
       {DISP_E_MEMBERNOTFOUND, L"", false},
       {S_OK, L"Команда №1", true}},
      {"window's client area",
       {L"Логико-алгоритмическая викторина", L"", L"", AccessibleRole::kWindow, false, false,
        false},
       0x0A,
       {S_OK, L"Логико-алгоритмическая викторина", true},
       {DISP_E_MEMBERNOTFOUND, L"", false},
       {S_FALSE, L"", false}},
      {"nameless",
       {L"", L"", L"", AccessibleRole::kStaticText, false, false, false},
       0x29,
       {S_FALSE, L"", false},
       {DISP_E_MEMBERNOTFOUND, L"", false},
       {S_FALSE, L"", false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FactsWindow window(row.facts);
    Accessible accessible(window.hwnd());
    ASSERT_EQ(accessible.result, S_OK);
    EXPECT_EQ(RoleOf(accessible.object), row.role);
    // The same three questions are asked of every row, each compared on result, text (as UTF-8)
    // and presence.
    for (const auto& [asked, expected] :
         {std::pair{NameOf(accessible.object), row.name},
          std::pair{ValueOf(accessible.object), row.value},
          std::pair{DescriptionOf(accessible.object), row.description}}) {
      EXPECT_EQ(asked.result, expected.result);
      EXPECT_EQ(Utf8(asked.text), Utf8(expected.text));
      EXPECT_EQ(asked.present, expected.present);
    }
  }
}

TEST_F(AccessibleObjectTest, StateSaysFocusableFocusedAndUnavailableAsTheControlIs) {
  // Only these three bits are compared. The system adds others to the state, such as visibility,
  // which the next test checks.
  constexpr LONG kFocusable = 0x100000, kFocused = 0x4, kUnavailable = 0x1;
  struct Row {
    const char* what;
    bool focusable, focused, unavailable;
    LONG expected;
  };
  const Row rows[] = {
      {"an enabled button", true, false, false, kFocusable},
      {"the focused button", true, true, false, kFocusable | kFocused},
      {"a disabled field", true, false, true, kFocusable | kUnavailable},
      {"a label", false, false, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FactsWindow window({L"+5 балл", L"", L"", AccessibleRole::kPushButton, row.focusable,
                        row.focused, row.unavailable});
    // SW_SHOWNA shows the popup without activating it, so the window does not take the real focus.
    // The focused bit must then come from the facts alone.
    ShowWindow(window.hwnd(), SW_SHOWNA);
    Accessible accessible(window.hwnd());
    ASSERT_EQ(accessible.result, S_OK);
    EXPECT_EQ(StateOf(accessible.object) & (kFocusable | kFocused | kUnavailable), row.expected);
  }
}

// The state merges the facts with the window's real visibility. A hidden popup reads invisible,
// and the same object reads visible after ShowWindow, so the state is not fixed when the object is
// handed out.
TEST_F(AccessibleObjectTest, StateKeepsWhatTheSystemKnowsOfTheWindow) {
  constexpr LONG kInvisible = 0x8000;
  FactsWindow window({L"+5 балл", L"", L"", AccessibleRole::kPushButton, true, false, false});
  Accessible accessible(window.hwnd());
  ASSERT_EQ(accessible.result, S_OK);
  EXPECT_EQ(StateOf(accessible.object) & kInvisible, kInvisible);
  ShowWindow(window.hwnd(), SW_SHOWNA);
  EXPECT_EQ(StateOf(accessible.object) & kInvisible, 0);
}

// Both the name and the unavailable bit (0x1, the same bit as kUnavailable above) are changed
// after the object was obtained. The object reads the new values, so it asks the window on each
// question.
TEST_F(AccessibleObjectTest, ANameChangedAfterTheObjectWasHandedOutReadsNew) {
  FactsWindow window({L"Команда №1", L"", L"", AccessibleRole::kGrouping, false, false, false});
  Accessible accessible(window.hwnd());
  ASSERT_EQ(accessible.result, S_OK);
  window.facts().name = L"Совы";
  window.facts().unavailable = true;
  EXPECT_EQ(Utf8(NameOf(accessible.object).text), "Совы");
  EXPECT_EQ(StateOf(accessible.object) & 0x1, 0x1);
}

// Location, parent and window lookup come from the system, not the facts. The screen rectangle
// matches GetWindowRect and the size is the 200 by 40 given at creation. A parent object exists,
// and WindowFromAccessibleObject maps back to the child.
TEST_F(AccessibleObjectTest, LocationAndParentAreTheSystemsOwn) {
  FactsWindow parent({L"Логико-алгоритмическая викторина", L"", L"", AccessibleRole::kWindow, false,
                      false, false});
  ShowWindow(parent.hwnd(), SW_SHOWNA);
  FactsWindow child({L"Ok", L"", L"", AccessibleRole::kPushButton, true, false, false},
                    parent.hwnd());
  Accessible accessible(child.hwnd());
  ASSERT_EQ(accessible.result, S_OK);
  RECT screen;
  GetWindowRect(child.hwnd(), &screen);
  LONG left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(accessible.object->accLocation(&left, &top, &width, &height, Self()), S_OK);
  EXPECT_EQ(left, screen.left);
  EXPECT_EQ(top, screen.top);
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 40);
  IDispatch* up = nullptr;
  ASSERT_EQ(accessible.object->get_accParent(&up), S_OK);
  ASSERT_NE(up, nullptr);
  up->Release();
  HWND found = nullptr;
  EXPECT_EQ(WindowFromAccessibleObject(accessible.object, &found), S_OK);
  EXPECT_EQ(found, child.hwnd());
}

// AnswerGetObject returns 0 for any id other than the client's, so the window procedure hands
// those to DefWindowProcW. The facts lambda here is separate from the window's own, so
// window.asked() is not touched.
TEST_F(AccessibleObjectTest, OnlyTheClientObjectIsAnswered) {
  FactsWindow window({L"Ok", L"", L"", AccessibleRole::kPushButton, true, false, false});
  const auto facts = [] {
    return AccessibleFacts{L"Ok", L"", L"", AccessibleRole::kPushButton, true, false, false};
  };
  for (LONG id : {OBJID_WINDOW, OBJID_VSCROLL, OBJID_CARET, LONG{-25} /* UI Automation's root */}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(AnswerGetObject(window.hwnd(), 0, id, facts), 0);
  }
  // 64-bit Windows may hand the id over without its sign extended (on 32-bit the two are one).
  for (LPARAM id : {LPARAM{OBJID_CLIENT}, static_cast<LPARAM>(ULONG_PTR{0xFFFFFFFC})}) {
    SCOPED_TRACE(id);
    const LRESULT answer = AnswerGetObject(window.hwnd(), 0, id, facts);
    // A positive LRESULT is the reference that ObjectFromLresult turns into an object. It is read
    // with the same wparam of 0 that was passed to AnswerGetObject.
    ASSERT_GT(answer, 0);
    IAccessible* object = nullptr;
    ASSERT_EQ(ObjectFromLresult(answer, IID_IAccessible, 0, reinterpret_cast<void**>(&object)),
              S_OK);
    EXPECT_EQ(Utf8(NameOf(object).text), "Ok");
    // Releases the reference taken by ObjectFromLresult. Each loop pass gets a new answer and a
    // new object.
    object->Release();
  }
}

// Once its window is destroyed, every member of a kept object answers CO_E_OBJNOTCONNECTED and
// leaves its output BSTR null. The facts function is never called again.
TEST_F(AccessibleObjectTest, AnObjectKeptAfterItsWindowIsGoneFailsWithoutAskingTheControl) {
  FactsWindow window({L"Ok", L"", L"", AccessibleRole::kPushButton, true, false, false});
  Accessible accessible(window.hwnd());
  ASSERT_EQ(accessible.result, S_OK);
  EXPECT_EQ(Utf8(NameOf(accessible.object).text), "Ok");
  window.Destroy();
  // The baseline is read after Destroy, so only the calls below are counted.
  const int asked_before = window.asked();

  // The object is still held by accessible and is released at the end of the scope, after the
  // window is already gone.
  IAccessible* object = accessible.object;
  VARIANT out;
  VariantInit(&out);
  BSTR text = nullptr;
  LONG left, top, width, height;
  IDispatch* up = nullptr;
  HWND hwnd = nullptr;
  EXPECT_EQ(object->get_accName(Self(), &text), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(object->get_accValue(Self(), &text), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(object->get_accRole(Self(), &out), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(object->get_accState(Self(), &out), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(object->accLocation(&left, &top, &width, &height, Self()), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(object->get_accParent(&up), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(WindowFromAccessibleObject(object, &hwnd), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(window.asked(), asked_before);
}

// Collects the names of the events of this process as a reader's out-of-context hook hears
// them: the names are asked when the events are delivered, after the program has moved on.
class EventListener {
 public:
  // OnEvent is a plain callback with no user data, so it reaches the instance through the static
  // listener_. Only one listener may exist at a time. The hook is out of context and limited to
  // this process, so callbacks arrive on this thread while it pumps messages.
  explicit EventListener(DWORD event) {
    listener_ = this;
    hook_ = SetWinEventHook(event, event, nullptr, &OnEvent, GetCurrentProcessId(), 0,
                            WINEVENT_OUTOFCONTEXT);
  }
  // Unhooks before clearing listener_, so no callback runs with a null listener.
  ~EventListener() {
    UnhookWinEvent(hook_);
    listener_ = nullptr;
  }
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;

  bool hooked() const { return hook_ != nullptr; }
  struct Heard {
    HWND hwnd;
    LONG object, child;
    std::string name;
  };
  // Delivers the waiting events.
  const std::vector<Heard>& Listen() {
    // Events are delivered only while this thread retrieves messages. Twenty rounds of pumping
    // with 10 ms sleeps give them about 200 ms to arrive. The returned list holds everything heard
    // since construction, not just this call.
    for (int round = 0; round < 20; ++round) {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      Sleep(10);
    }
    return heard_;
  }

 private:
  // The object and its name are asked at delivery time, so the name reflects the window's facts
  // then. If AccessibleObjectFromEvent fails, the name stays empty but the event is still
  // recorded.
  static void CALLBACK OnEvent(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD,
                               DWORD) {
    Heard heard{hwnd, object, child, ""};
    IAccessible* accessible = nullptr;
    VARIANT which;
    VariantInit(&which);
    if (SUCCEEDED(AccessibleObjectFromEvent(hwnd, static_cast<DWORD>(object),
                                            static_cast<DWORD>(child), &accessible, &which))) {
      BSTR name = nullptr;
      accessible->get_accName(which, &name);
      heard.name = Utf8(Take(S_OK, name).text);
      accessible->Release();
    }
    listener_->heard_.push_back(heard);
  }

  static inline EventListener* listener_ = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
  std::vector<Heard> heard_;
};

// For each event, a notification must reach a reader as the window's client object with
// CHILDID_SELF. The name read back from it must be the window's own.
TEST_F(AccessibleObjectTest, NotifiedChangesComeFromTheWindowsClientObject) {
  FactsWindow window({L"Совы", L"", L"", AccessibleRole::kGrouping, false, false, false});
  for (DWORD event : {DWORD{EVENT_OBJECT_NAMECHANGE}, DWORD{EVENT_OBJECT_STATECHANGE},
                      DWORD{EVENT_OBJECT_FOCUS}}) {
    SCOPED_TRACE(event);
    // A fresh listener per event hooks only that event, so heard can hold just the one
    // notification.
    EventListener listener(event);
    ASSERT_TRUE(listener.hooked());
    NotifyAccessibleEvent(window.hwnd(), event);
    const auto& heard = listener.Listen();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].hwnd, window.hwnd());
    EXPECT_EQ(heard[0].object, OBJID_CLIENT);
    EXPECT_EQ(heard[0].child, CHILDID_SELF);
    EXPECT_EQ(heard[0].name, "Совы");
  }
}

// Four announcements in a row must each be heard, in order, from a child window of the form. A
// reader takes that child's client object for static text (0x29, the number the static-text row
// above expects), visible and with an empty client area.
TEST_F(AccessibleObjectTest, AnnouncementsInARowAreEachHeardAsALiveRegionOfTheWindow) {
  FactsWindow form({L"Логико-алгоритмическая викторина", L"", L"", AccessibleRole::kWindow, false,
                    false, false});
  ShowWindow(form.hwnd(), SW_SHOWNA);
  EventListener listener(kLiveRegionChanged);
  ASSERT_TRUE(listener.hooked());
  const std::wstring texts[] = {L"Викторина началась: Совы, Ежи, Лисы, Волки.",
                                L"Совы, 1. Кто быстрее: 10.", L"30 секунд: время вышло.",
                                L"Лидеры: Совы, Ежи."};
  // Nothing is pumped between the four calls, so every name is read in Listen after all four
  // announcements were made. Each must still match its own text.
  for (const std::wstring& text : texts) AnnounceFrom(form.hwnd(), text);
  const auto& heard = listener.Listen();
  ASSERT_EQ(heard.size(), std::size(texts));
  for (size_t i = 0; i < heard.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(heard[i].name, Utf8(texts[i]));
    EXPECT_EQ(GetParent(heard[i].hwnd), form.hwnd());
    EXPECT_EQ(heard[i].object, OBJID_CLIENT);
    // A reader takes the region for static text, and it shows nothing.
    Accessible region(heard[i].hwnd);
    ASSERT_EQ(region.result, S_OK);
    EXPECT_EQ(RoleOf(region.object), 0x29);
    EXPECT_EQ(StateOf(region.object) & 0x8000, 0) << "invisible objects' events are skipped";
    RECT area;
    GetClientRect(heard[i].hwnd, &area);
    EXPECT_TRUE(IsRectEmpty(&area));
  }
}

// No region exists before the first announcement. After four announcements there is at least one,
// and forty more announcements create no further child windows.
TEST_F(AccessibleObjectTest, AnnouncingAgainReusesTheWindowsLiveRegions) {
  FactsWindow form({L"Логико-алгоритмическая викторина", L"", L"", AccessibleRole::kWindow, false,
                    false, false});
  // Counts the form's direct children by walking GW_CHILD, then GW_HWNDNEXT.
  const auto children = [&] {
    int count = 0;
    for (HWND child = GetWindow(form.hwnd(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      ++count;
    }
    return count;
  };
  EXPECT_EQ(children(), 0) << "no live region before the first announcement";
  for (int i = 0; i < 4; ++i) AnnounceFrom(form.hwnd(), L"30 секунд: старт.");
  const int regions = children();
  EXPECT_GE(regions, 1);
  for (int i = 0; i < 40; ++i) AnnounceFrom(form.hwnd(), L"30 секунд: стоп.");
  EXPECT_EQ(children(), regions);
}

// Destroying the regions from outside the toolkit must leave the form's property list as it was
// before any announcement. A later announcement must still be heard from a new child of the form.
TEST_F(AccessibleObjectTest, LiveRegionsDestroyedWithTheWindowsChildrenLeaveNothingAndComeBack) {
  FactsWindow form({L"Логико-алгоритмическая викторина", L"", L"", AccessibleRole::kWindow, false,
                    false, false});
  ShowWindow(form.hwnd(), SW_SHOWNA);
  // A window's properties must be gone before it is destroyed (the system keeps some of its own).
  const auto properties = [&] {
    std::vector<std::wstring> names;
    EnumPropsExW(
        form.hwnd(),
        [](HWND, LPWSTR name, HANDLE, ULONG_PTR list) CALLBACK -> BOOL {
          reinterpret_cast<std::vector<std::wstring>*>(list)->push_back(
              IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                                   : name);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&names));
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::wstring> before = properties();
  for (int i = 0; i < 5; ++i) AnnounceFrom(form.hwnd(), L"30 секунд: старт.");
  std::vector<HWND> children;
  for (HWND child = GetWindow(form.hwnd(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  ASSERT_FALSE(children.empty());
  // Destroys each region with DestroyWindow directly, without going through the toolkit.
  for (HWND child : children) DestroyWindow(child);
  EXPECT_EQ(properties(), before);

  // The listener is hooked only after the regions are gone, so heard holds just the next
  // announcement.
  EventListener listener(kLiveRegionChanged);
  ASSERT_TRUE(listener.hooked());
  AnnounceFrom(form.hwnd(), L"Лидер: Совы.");
  const auto& heard = listener.Listen();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].name, "Лидер: Совы.");
  EXPECT_EQ(GetParent(heard[0].hwnd), form.hwnd());
}

// Each call takes a fresh client object for the window. If none was obtained, the EXPECT above
// records the failure and the result is E_FAIL with no text.
Text ShortcutOf(HWND hwnd) {
  Accessible accessible(hwnd);
  EXPECT_EQ(accessible.result, S_OK);
  if (accessible.object == nullptr)
    return {E_FAIL, L"", false};
  BSTR text = nullptr;
  const HRESULT result = accessible.object->get_accKeyboardShortcut(Self(), &text);
  return Take(result, text);
}

// A panel's caption renamed with a marked letter (the team's name given at the start): a reader
// hears the Alt key on the panel and on each control in it, none on a control outside.
TEST_F(AccessibleObjectTest, APanelAndItsControlsHaveThePanelsAltKey) {
  // The panel's first caption marks no letter, so at first no control has a shortcut.
  TForm form;
  TGroupBox& panel = form.Add<TGroupBox>("panel");
  panel.SetBounds(10, 10, 300, 120);
  panel.SetCaption("Команда №1");
  TButton& inside = panel.Add<TButton>("inside");
  inside.SetBounds(10, 30, 60, 25);
  TEdit& field = panel.Add<TEdit>("field");
  field.SetBounds(80, 30, 60, 25);
  TButton& outside = form.Add<TButton>("outside");
  outside.SetBounds(10, 150, 60, 25);
  form.Show();
  // Runs the loop for 50 ms so the form and its controls have windows before they are asked.
  toolkit::testing::RunLoopFor(std::chrono::milliseconds(50));
  const TControl* const all[] = {&panel, &inside, &field, &outside};

  for (const TControl* control : all) {
    const Text shortcut = ShortcutOf(toolkit::testing::HwndOf(*control));
    EXPECT_FALSE(shortcut.present) << control->Name();
  }
  struct Case {
    const char* caption;
    const wchar_t* shortcut;
  };
  // A single '&' marks the next letter. A lower-case q is heard as Alt+Q, and a Cyrillic letter is
  // upper-cased the same way. In "Tom && &Jerry", the "&&" marks nothing and the next single '&'
  // marks J.
  for (const Case& c : {Case{"Team &Q", L"Alt+Q"}, Case{"Team &q", L"Alt+Q"},
                        Case{"Ко&манда", L"Alt+М"}, Case{"Tom && &Jerry", L"Alt+J"}}) {
    SCOPED_TRACE(c.caption);
    panel.SetCaption(c.caption);
    // all[0] to all[2] are the panel, the button inside it and the field inside it. The button
    // outside the panel never has the shortcut.
    for (const TControl* control : {all[0], all[1], all[2]}) {
      const Text shortcut = ShortcutOf(toolkit::testing::HwndOf(*control));
      EXPECT_EQ(shortcut.result, S_OK) << control->Name();
      EXPECT_EQ(Utf8(shortcut.text), Utf8(c.shortcut)) << control->Name();
    }
    EXPECT_FALSE(ShortcutOf(toolkit::testing::HwndOf(outside)).present);
  }
  // "&&" marks no letter.
  panel.SetCaption("Tom && Jerry");
  EXPECT_FALSE(ShortcutOf(toolkit::testing::HwndOf(inside)).present);
}

}  // namespace
}  // namespace toolkit::internal
