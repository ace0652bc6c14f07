// Whether a text fits its field, decided the same way on every back-end: the back-end only
// measures, this picks the font height.
#pragma once

#include <functional>

namespace toolkit::internal {

// The largest font height from `height` down to 1 at which fits(height) holds; 1 when none
// does, so that the text still shows, cut.
int FittedHeight(int height, const std::function<bool(int height)>& fits);

}  // namespace toolkit::internal
