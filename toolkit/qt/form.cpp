#include "toolkit/form.h"

#include <QDir>
#include <QPoint>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "toolkit/qt/convert.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/look.h"
#include "toolkit/qt/native_control.h"
#include "toolkit/shared/extent.h"
#include "toolkit/shared/tab_chain.h"

namespace toolkit {

namespace {

internal::FormWindow* MakeWindow() {
  // Forms are made once the QApplication exists; give it the program's look before the first
  // widget is polished, also where no Application.Initialize ran (tests).
  internal::EnsureProgramLook();
  return new internal::FormWindow;
}

internal::FormWindow& WindowOf(const TForm& form) {
  return *static_cast<internal::FormWindow*>(internal::WidgetOf(form));
}

TControl* FindByWidget(const TWinControl& container, const QWidget* widget) {
  for (const auto& child : container.Children()) {
    if (internal::WidgetOf(*child) == widget) {
      return child.get();
    }
    if (const auto* inner = dynamic_cast<const TWinControl*>(child.get())) {
      if (TControl* found = FindByWidget(*inner, widget)) {
        return found;
      }
    }
  }
  return nullptr;
}

}  // namespace

TForm::TForm() : TWinControl(nullptr, std::string(), internal::Own(MakeWindow())) {
  internal::FormWindow& window = WindowOf(*this);
  SetClientNative(internal::Own(window.Content()));
  window.SetOnFocusNextPrev([this](bool forward) { return FocusNextPrev(forward); });
  // Qt would focus the first widget made. On opening the focus goes to the first control of
  // the tab order; later, when no control has it (its control was disabled), the window keeps
  // it itself and no control is focused.
  window.SetOnActivatedWithoutFocus([this](bool opening) {
    TControl* first = opening ? internal::FirstFocusable(internal::TabChain(*this)) : nullptr;
    if (first != nullptr) {
      internal::WidgetOf(*first)->setFocus(Qt::ActiveWindowFocusReason);
    } else {
      internal::WidgetOf(*this)->setFocus(Qt::ActiveWindowFocusReason);
    }
  });
  SetFont(Font());
}

TForm::~TForm() {
  internal::FormWindow& window = WindowOf(*this);
  // The controls go before the window; while they go, Qt must not ask this form for a tab
  // chain that is half gone.
  window.SetOnFocusNextPrev(nullptr);
  window.SetOnActivatedWithoutFocus(nullptr);
  window.hide();
  timers_.clear();
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  internal::WidgetOf(*this)->setWindowTitle(internal::ToQString(caption));
}

void TForm::SetPosition(int left, int top) {
  WindowOf(*this).SetOuterPosition(QPoint(left, top));
}

void TForm::SetOuterSize(int width, int height) {
  outer_width_ = width;
  outer_height_ = height;
  WindowOf(*this).SetOuterSize(QSize(width, height));
}

void TForm::SetIcon(const std::string& name) {
  // The program carries each size as ":/icons/<name>-<size>.png".
  const QDir icons(QStringLiteral(":/icons"));
  QStringList files = icons.entryList({internal::ToQString(name) + "-*.png"}, QDir::Files);
  const auto size = [](const QString& file) { return file.section('-', -1).chopped(4).toInt(); };
  std::sort(files.begin(), files.end(),
            [&size](const QString& a, const QString& b) { return size(a) < size(b); });
  for (QString& file : files) {
    file = icons.filePath(file);
  }
  WindowOf(*this).SetIcon(files);
}

void TForm::SetActiveControl(TControl& control) {
  initial_focus_ = &control;
  if (internal::WidgetOf(*this)->isVisible()) {
    control.SetFocus();
  }
}

TControl* TForm::FocusedControl() const {
  const QWidget* focus = internal::WidgetOf(*this)->focusWidget();
  return focus != nullptr ? FindByWidget(*this, focus) : nullptr;
}

void TForm::Close() {
  internal::WidgetOf(*this)->close();
}

void TForm::ColorChanged() {
  const QColor background = internal::ToQColor(Color());
  internal::FormWindow& window = WindowOf(*this);
  internal::SetRoleColor(window, QPalette::Window, background, background);
  internal::SetRoleColor(*window.Content(), QPalette::Window, background, background);
}

namespace internal {

void SetClientExtent(const TForm& form, Extent extent) {
  WindowOf(form).SetExtent(QSize(extent.width, extent.height));
}

void TabTo(const TForm& form, TControl& control, bool forward) {
  WidgetOf(control)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // All of it, frame included: Qt's own scrolling would show a field only as far as its text
  // cursor.
  WindowOf(form).ScrollIntoView(*WidgetOf(control));
}

void OpenWindow(const TForm& form) {
  WidgetOf(form)->show();
  WidgetOf(form)->activateWindow();
}

}  // namespace internal

}  // namespace toolkit
