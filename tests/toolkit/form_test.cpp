// TForm on Qt: where it opens and how large (moved in or fitted where the screen has too little
// room: the contract tests), controls placed in its client area, a client area that scrolls when
// the window is smaller than its controls and fills with the form's colour when larger, and
// controls that own their widgets.
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/qt/testing.h"
#include "widget_probe.h"

namespace toolkit {
namespace {

using testing::ShowAndActivate;

// The area of the screen that windows may take (less panels) where a window at that point
// opens.
QRect AvailableAt(QPoint point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  return (screen != nullptr ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

// The quiz's window, 1022 x 736 at (5, 2), needs a screen larger than the offscreen platform's
// (800 x 800); these tests run on Xvfb.
bool RoomForTheQuizWindow() {
  return AvailableAt(QPoint(5, 2)).contains(QRect(5, 2, 1022, 736));
}
constexpr const char* kNoRoom = "the screen has no room for 1022 x 736 at (5, 2)";

// A window whose controls reach 1009 x 689, as the quiz's window does.
class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    form.SetCaption("Логико-алгоритмическая викторина");
    form.SetColor(clMoneyGreen);
    panel.SetBounds(8, 8, 425, 337);
    corner.SetBounds(888, 632, 121, 57);
    edit.SetBounds(30, 40, 41, 37);
  }

  QPoint InWindow(const TControl& control) const {
    return WidgetOf(control)->mapTo(WidgetOf(form), QPoint(0, 0));
  }
  QScrollArea& ScrollArea() const { return *WidgetOf(form)->findChild<QScrollArea*>(); }

  TForm form;
  TGroupBox& panel = form.Add<TGroupBox>("GroupBox1");
  TButton& corner = form.Add<TButton>("btn9");
  TEdit& edit = panel.Add<TEdit>("Edit11");
};

TEST_F(FormTest, OpensAtItsPlaceWithItsOuterSizeAndCaption) {
  if (!RoomForTheQuizWindow()) {
    GTEST_SKIP() << kNoRoom;
  }
  form.SetPosition(5, 2);
  form.SetOuterSize(1022, 736);
  ASSERT_TRUE(ShowAndActivate(form));
  const QWidget* window = WidgetOf(form);
  EXPECT_EQ(window->frameGeometry(), QRect(5, 2, 1022, 736));
  EXPECT_EQ(window->windowTitle().toStdString(), "Логико-алгоритмическая викторина");
}

TEST_F(FormTest, ControlsSitAtTheirPositionsInTheClientAreaAndInTheirPanel) {
  if (!RoomForTheQuizWindow()) {
    GTEST_SKIP() << kNoRoom;
  }
  form.SetOuterSize(1022, 736);
  ASSERT_TRUE(ShowAndActivate(form));
  EXPECT_EQ(InWindow(panel), QPoint(8, 8));
  EXPECT_EQ(InWindow(edit), QPoint(38, 48));  // relative to the panel's outer corner
  EXPECT_EQ(InWindow(corner), QPoint(888, 632));
  EXPECT_EQ(ScrollArea().horizontalScrollBar()->isVisible(), false);
  EXPECT_EQ(ScrollArea().verticalScrollBar()->isVisible(), false);
}

TEST_F(FormTest, TheClientAreaOpensNoSmallerThanTheControlsExtent) {
  if (!RoomForTheQuizWindow()) {
    GTEST_SKIP() << kNoRoom;
  }
  form.SetOuterSize(600, 400);
  ASSERT_TRUE(ShowAndActivate(form));
  EXPECT_GE(WidgetOf(form)->width(), 1009);
  EXPECT_GE(WidgetOf(form)->height(), 689);
  EXPECT_FALSE(ScrollArea().horizontalScrollBar()->isVisible());
}

TEST_F(FormTest, MadeSmallerThanItsControlsTheClientAreaScrolls) {
  form.SetOuterSize(1022, 736);
  ASSERT_TRUE(ShowAndActivate(form));
  WidgetOf(form)->resize(500, 300);
  QScrollArea& area = ScrollArea();
  // A window manager may still send the size from before the resize, and the scroll bars
  // follow each size in turn, so scroll to the end again until the new size has arrived.
  QPoint corner_end;
  const auto scrolled_to_the_end = [&] {
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    corner_end = InWindow(corner) + QPoint(corner.Width(), corner.Height());
    return WidgetOf(form)->size() == QSize(500, 300) && area.horizontalScrollBar()->isVisible() &&
           area.verticalScrollBar()->isVisible() && corner_end.x() <= area.viewport()->width() &&
           corner_end.y() <= area.viewport()->height();
  };
  // The far corner of the controls is then in view, and everything moved with it.
  ASSERT_TRUE(QTest::qWaitFor(scrolled_to_the_end, 2000))
      << "size " << WidgetOf(form)->width() << "x" << WidgetOf(form)->height() << ", corner end "
      << corner_end.x() << "," << corner_end.y() << ", viewport " << area.viewport()->width() << "x"
      << area.viewport()->height();
  EXPECT_GT(area.horizontalScrollBar()->value(), 0);
  EXPECT_GT(area.verticalScrollBar()->value(), 0);
  EXPECT_EQ(InWindow(edit) - InWindow(panel), QPoint(30, 40));
  EXPECT_EQ(corner.Left(), 888);  // positions in the form do not change by scrolling
}

TEST_F(FormTest, MadeLargerTheControlsKeepTheirPlacesAndTheColourFillsTheRest) {
  form.SetPosition(0, 0);  // all of it on the screen, where its pixels can be read
  form.SetOuterSize(1022, 736);
  ASSERT_TRUE(ShowAndActivate(form));
  WidgetOf(form)->resize(1200, 900);
  ASSERT_TRUE(QTest::qWaitFor([&] { return WidgetOf(form)->width() == 1200; }, 1000));
  EXPECT_EQ(InWindow(panel), QPoint(8, 8));
  EXPECT_EQ(InWindow(corner), QPoint(888, 632));
  QImage image;
  const auto filled = [&] {
    image = testing::GrabWindow(form);
    return image.pixelColor(1199, 899) == QColor(192, 220, 192);
  };
  EXPECT_TRUE(QTest::qWaitFor(filled, 2000))
      << ::testing::PrintToString(image.pixelColor(1199, 899));
  EXPECT_EQ(image.pixelColor(1100, 100), QColor(192, 220, 192));
}

// One PNG file of each size in the directory, every pixel of the colour, saved from an image of
// the format (which the PNG's colour type follows: RGBA, RGB, palette).
std::vector<std::string> IconFiles(const QTemporaryDir& dir, std::initializer_list<int> sizes,
                                   QColor color, QImage::Format format = QImage::Format_ARGB32) {
  std::vector<std::string> files;
  for (int size : sizes) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    const QString file = QDir(dir.path()).filePath(QStringLiteral("icon-%1.png").arg(size));
    // A palette of the one colour: Qt's own palette would dither it.
    const QImage saved = format == QImage::Format_Indexed8
                             ? image.convertToFormat(format, QList<QRgb>{color.rgba()})
                             : image.convertToFormat(format);
    EXPECT_TRUE(saved.save(file)) << file.toStdString();
    files.push_back(file.toStdString());
  }
  return files;
}

// The application's X connection on the xcb platform; none elsewhere (the offscreen platform
// answers for X11 too, with no connection).
xcb_connection_t* XcbConnection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return QGuiApplication::platformName() == QLatin1String("xcb") && x11 != nullptr
             ? x11->connection()
             : nullptr;
}

// The images of _NET_WM_ICON as the X server holds it for the window, as a window manager
// reads it: width, height, then width x height ARGB pixels, one image after another.
std::vector<QImage> X11WindowIcon(xcb_connection_t* connection, WId window) {
  std::vector<QImage> images;
  const QByteArray name("_NET_WM_ICON");
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
  if (atom == nullptr || window == 0) {
    std::free(atom);
    return images;
  }
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, xcb_window_t(window), atom->atom,
                                              XCB_ATOM_CARDINAL, 0, UINT32_MAX / 4),
                             nullptr);
  std::free(atom);
  if (reply != nullptr && reply->format == 32) {
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    const size_t length = size_t(xcb_get_property_value_length(reply)) / 4;
    for (size_t i = 0; i + 2 <= length;) {
      const uint32_t width = value[i];
      const uint32_t height = value[i + 1];
      i += 2;
      if (size_t(width) * height > length - i) {
        ADD_FAILURE() << "_NET_WM_ICON ends within its " << width << " x " << height << " image";
        break;
      }
      QImage image(int(width), int(height), QImage::Format_ARGB32);
      for (uint32_t y = 0; y < height; ++y, i += width) {
        std::memcpy(image.scanLine(int(y)), value + i, size_t(width) * 4);
      }
      images.push_back(image);
    }
  }
  std::free(reply);
  return images;
}

// The icon as the window hands it on, in ARGB: on X11 its _NET_WM_ICON, elsewhere the images of
// its QIcon, which Qt's own title bar draws on Wayland.
std::vector<QImage> ShownIcon(const TForm& form) {
  const QWidget* widget = WidgetOf(form);
  if (xcb_connection_t* connection = XcbConnection()) {
    return X11WindowIcon(connection, widget->internalWinId());
  }
  std::vector<QImage> images;
  if (const QWindow* window = widget->windowHandle()) {
    const QIcon icon = window->icon();
    for (const QSize& size : icon.availableSizes()) {
      images.push_back(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    }
  }
  return images;
}

QList<QSize> Sizes(const std::vector<QImage>& images) {
  QList<QSize> sizes;
  for (const QImage& image : images) {
    sizes.append(image.size());
  }
  return sizes;
}

QList<QSize> IconSizes(const TForm& form) {
  return Sizes(ShownIcon(form));
}

TEST_F(FormTest, TheIconHoldsEverySizeGivenFromTheStart) {
  QTemporaryDir dir;
  SetIconFiles(form, IconFiles(dir, {16, 32, 48}, Qt::blue));
  // Already as the window first shows, before any event is handled: a window manager reads
  // the icon when the window is mapped, and Qt's own title bar on Wayland in its first paint.
  form.Show();
  EXPECT_EQ(IconSizes(form), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
  // And it stays once Qt has handled the window's first events.
  ASSERT_TRUE(ShowAndActivate(form));
  EXPECT_EQ(IconSizes(form), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

TEST_F(FormTest, TheIconKeepsThePixelsOfItsFilesExactly) {
  // Nearly transparent: made premultiplied and back on its way to the X11 icon, this colour
  // would come out as (170, 85, 0).
  const QColor faint(201, 77, 13, 3);
  QTemporaryDir dir;
  SetIconFiles(form, IconFiles(dir, {16}, faint));
  form.Show();
  const std::vector<QImage> shown = ShownIcon(form);
  ASSERT_EQ(Sizes(shown), (QList<QSize>{{16, 16}}));
  EXPECT_EQ(shown[0].pixelColor(7, 7), faint);
}

TEST_F(FormTest, AnIconOfOpaqueOrPaletteFilesKeepsItsColours) {
  const struct {
    QImage::Format format;
    QColor color;
  } cases[] = {
      {QImage::Format_RGB32, QColor(10, 120, 230)},     // an RGB PNG, read without alpha
      {QImage::Format_Indexed8, QColor(250, 40, 90)},   // a palette PNG
      {QImage::Format_Grayscale8, QColor(77, 77, 77)},  // a grey PNG
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.color));
    QTemporaryDir dir;
    TForm window;
    SetIconFiles(window, IconFiles(dir, {24}, c.color, c.format));
    window.Show();
    const std::vector<QImage> shown = ShownIcon(window);
    ASSERT_EQ(Sizes(shown), (QList<QSize>{{24, 24}}));
    EXPECT_EQ(shown[0].pixelColor(0, 23), c.color);
  }
}

TEST_F(FormTest, TheLastIconGivenBeforeTheWindowShowsIsTheOne) {
  QTemporaryDir dir;
  QTemporaryDir other;
  SetIconFiles(form, IconFiles(dir, {16, 32, 48}, Qt::blue));
  SetIconFiles(form, IconFiles(other, {24}, Qt::red));
  form.Show();
  EXPECT_EQ(IconSizes(form), (QList<QSize>{{24, 24}}));
}

TEST_F(FormTest, AnIconGivenToAShownWindowIsItsIconAtOnce) {
  form.Show();
  QTemporaryDir dir;
  SetIconFiles(form, IconFiles(dir, {16, 32}, Qt::blue));
  EXPECT_EQ(IconSizes(form), (QList<QSize>{{16, 16}, {32, 32}}));
}

TEST(FormOwnership, ControlsWhoseWidgetsQtDestroyedFirstAreNotDestroyedTwice) {
  // Run under the sanitizer build, a second delete would be reported.
  TForm form;
  TGroupBox& panel = form.Add<TGroupBox>("GroupBox1");
  TLabel& label = panel.Add<TLabel>("Label10");
  panel.Add<TEdit>("Edit10");
  delete WidgetOf(label);
  EXPECT_EQ(WidgetOf(label), nullptr);
  delete WidgetOf(panel);  // takes the edit's widget with it
  EXPECT_EQ(WidgetOf(panel), nullptr);
  EXPECT_EQ(WidgetOf(*form.FindControl("Edit10")), nullptr);
}

TEST(FormOwnership, FindControlReachesIntoPanels) {
  TForm form;
  TGroupBox& panel = form.Add<TGroupBox>("GroupBox3");
  TEdit& edit = panel.Add<TEdit>("Edit31");
  EXPECT_EQ(form.FindControl("Edit31"), &edit);
  EXPECT_EQ(form.FindControl("GroupBox3"), &panel);
  EXPECT_EQ(form.FindControl("Edit32"), nullptr);
  EXPECT_EQ(edit.Parent(), &panel);
  EXPECT_EQ(WidgetOf(edit)->parentWidget(), WidgetOf(panel));
}

}  // namespace
}  // namespace toolkit
