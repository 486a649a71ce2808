// The program's icon. Decoding its PNG files took about a sixteenth of the time
// to the main window's first frame, so the build turns them into plain
// pixels, which the program shows straight from its resources: the same
// pixels, without decoding.
//
// A pixel file is "MXIA", the width and the height as 32-bit little-endian
// numbers, then width × height pixels, row by row, each a 32-bit
// little-endian 0xAARRGGBB, not premultiplied: QImage's Format_ARGB32 as a
// little-endian machine holds it, and the form in which an X11 window
// manager takes an icon.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <initializer_list>

namespace mernix {

// The pixel file of an image.
QByteArray iconPixelFile(const QImage& image);

// The image in a pixel file, in Format_ARGB32; a null image when the bytes
// are not a whole pixel file. On a little-endian machine the image shares
// the file's bytes, and keeps them alive as long as it (or a pixmap made
// from it without conversion) lives, so it is safe however the bytes were
// made; the file's own QByteArray may go, or be changed, at once.
QImage iconPixels(const QByteArray& file);

// The icon made of the pixel files among the resources, from the smallest
// size to the largest; a missing or damaged one is left out.
QIcon iconFromPixelResources(std::initializer_list<const char*> resourcePaths);

}  // namespace mernix
