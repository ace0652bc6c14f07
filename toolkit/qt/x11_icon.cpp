#include "toolkit/qt/x11_icon.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace toolkit::internal {

namespace {

constexpr char kPropertyName[] = "_NET_WM_ICON";
// The ChangeProperty request's own words before its data, with BIG-REQUESTS' longer length.
constexpr size_t kRequestHeaderWords = 7;

// The value of _NET_WM_ICON for the images: for each, its width, its height and then its pixels
// as non-premultiplied ARGB, row by row. Null images are left out, and so is each image that
// would take the value past max_words (32-bit words).
std::vector<uint32_t> NetWmIconValue(const std::vector<QImage>& images, size_t max_words) {
  std::vector<const QImage*> kept;
  size_t words = 0;
  for (const QImage& image : images) {
    const size_t size = 2 + size_t(image.width()) * size_t(image.height());
    if (!image.isNull() && words + size <= max_words) {
      kept.push_back(&image);
      words += size;
    }
  }
  std::vector<uint32_t> value;
  value.reserve(words);
  for (const QImage* image : kept) {
    // QImage's ARGB32 pixel is the property's cardinal: 0xAARRGGBB, not premultiplied.
    const QImage argb = image->convertToFormat(QImage::Format_ARGB32);
    value.push_back(uint32_t(argb.width()));
    value.push_back(uint32_t(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
      value.insert(value.end(), row, row + argb.width());
    }
  }
  return value;
}

}  // namespace

X11Icon X11Icon::OfApplication() {
  X11Icon icon;
  // The offscreen platform answers for X11 too, with no connection.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
      icon.connection_ = x11->connection();
    }
  }
  return icon;
}

void X11Icon::Prepare(const std::vector<QImage>& images) {
  if (connection_ == nullptr) {
    return;
  }
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection_, 0, sizeof kPropertyName - 1, kPropertyName);
  // A request longer than the server takes would close the connection.
  const size_t max_words = xcb_get_maximum_request_length(connection_);
  value_ =
      NetWmIconValue(images, max_words > kRequestHeaderWords ? max_words - kRequestHeaderWords : 0);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
  atom_ = reply != nullptr ? reply->atom : 0;
  std::free(reply);
}

void X11Icon::GiveTo(WId window) {
  if (connection_ == nullptr || atom_ == 0 || window == 0) {
    return;
  }
  if (value_.empty()) {
    xcb_delete_property(connection_, xcb_window_t(window), atom_);
  } else {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, xcb_window_t(window), atom_,
                        XCB_ATOM_CARDINAL, 32, uint32_t(value_.size()), value_.data());
  }
  xcb_flush(connection_);  // a shown window's new icon, too, goes out at once
  std::vector<uint32_t>().swap(value_);
}

}  // namespace toolkit::internal
