// TControl, the base of every visible control, and TWinControl, a control that holds others.
//
// A container owns the controls made in it and destroys them with itself. Positions are pixels
// in the parent: from the top-left corner of a form's client area, or of a panel's outer edge.
// The tab order is given per container: each focusable control has its place among its
// siblings, and a container's place among its own siblings stands for all the controls inside
// it; the form turns that into one chain.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/font.h"

namespace toolkit {

class TControl;
class TWinControl;
// The back-end's object behind a control (a widget, a window handle): each back-end derives
// its own kind from this one.
class NativeControl {
 public:
  NativeControl() = default;
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;
  virtual ~NativeControl() = default;
  // Called once the control that holds this object has its name and parent (while the control
  // is still being made: it may keep the pointer, but call nothing of a derived kind).
  virtual void Attach(TControl& /*control*/) {}
};

class TControl {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl();

  const std::string& Name() const { return name_; }
  TWinControl* Parent() const { return parent_; }

  void SetBounds(int left, int top, int width, int height);
  int Left() const;
  // Moves the control horizontally within its parent and repaints.
  void SetLeft(int left);
  int Top() const;
  int Width() const;
  int Height() const;

  bool Enabled() const;
  // False greys the control out; it then takes neither clicks, typing nor focus. Disabling the
  // focused control leaves no control focused.
  void SetEnabled(bool enabled);

  // The background colour. A label with no colour of its own shows its parent's.
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool HasOwnColor() const { return has_own_color_; }

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  // The control's place in its container's tab order; -1 (the default) is not a tab stop.
  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int order);

  bool Focused() const;
  void SetFocus();

  // What a screen reader says for the control, and more about its state.
  void SetAccessibleName(const std::string& name);
  void SetAccessibleDescription(const std::string& description);

  // The back-end's object behind the control; for the back-end itself and its tests.
  NativeControl& Native() const { return *native_; }

 protected:
  TControl(TWinControl* parent, std::string name, std::unique_ptr<NativeControl> native);
  // Lets a control kind react to a new font or colour after the common work is done.
  virtual void FontChanged() {}
  virtual void ColorChanged() {}

 private:
  friend class TWinControl;
  TWinControl* parent_;
  std::string name_;
  std::unique_ptr<NativeControl> native_;
  TColor color_ = clWindowText;
  bool has_own_color_ = false;
  TFont font_;
  int tab_order_ = -1;
};

class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  // Makes a control of kind T inside this container and gives it the name; the container owns it.
  template <typename T>
  T& Add(std::string name) {
    static_assert(std::is_base_of_v<TControl, T>);
    auto control = std::unique_ptr<T>(new T(*this, std::move(name)));
    T& ref = *control;
    children_.push_back(std::move(control));
    ChildAdded(ref);
    return ref;
  }

  const std::vector<std::unique_ptr<TControl>>& Children() const { return children_; }
  // What the controls made in this container sit on: the container itself, or an inner area
  // of it (the form's scrolled client area).
  NativeControl& ClientNative() const;
  // The control of that name among this container's controls and theirs, or nullptr.
  TControl* FindControl(const std::string& name) const;

 protected:
  using TControl::TControl;
  virtual void ChildAdded(TControl&) {}
  // For containers whose children sit on an inner area; it goes after the children.
  void SetClientNative(std::unique_ptr<NativeControl> client);

 private:
  std::vector<std::unique_ptr<TControl>> children_;
  std::unique_ptr<NativeControl> client_native_;
};

}  // namespace toolkit
