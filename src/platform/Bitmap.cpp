/*
 * Stops the build if Pixel is not exactly four bytes.
 */
#include "platform/Bitmap.h"

namespace cw {

static_assert(sizeof(Pixel) == 4, "Bitmaps are handed to the renderer as RGBA bytes");

}  // namespace cw
