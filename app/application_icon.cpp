#include "app/application_icon.h"

#include <QPixmap>
#include <QResource>
#include <QSysInfo>
#include <QtEndian>
#include <utility>

#include "app/window_system.h"

namespace mernix {

namespace {

constexpr char kMagic[4] = {'M', 'X', 'I', 'A'};
constexpr qsizetype kHeaderSize = 12;
// Far beyond any icon; keeps width × height × 4 well inside a qsizetype.
constexpr quint32 kMaxSide = 4096;

}  // namespace

QByteArray iconPixelFile(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray file(kMagic, sizeof kMagic);
    char number[4];
    const auto append = [&](quint32 value) {
        qToLittleEndian(value, number);
        file.append(number, 4);
    };
    append(quint32(argb.width()));
    append(quint32(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) append(row[x]);
    }
    return file;
}

QImage iconPixels(const QByteArray& file) {
    if (file.size() < kHeaderSize || !file.startsWith(QByteArrayView(kMagic, sizeof kMagic))) return {};
    const quint32 width = qFromLittleEndian<quint32>(file.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(file.constData() + 8);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return {};
    if (file.size() != kHeaderSize + qsizetype(width) * qsizetype(height) * 4) return {};
    const auto* pixels = reinterpret_cast<const uchar*>(file.constData() + kHeaderSize);
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        // The image holds a reference to the bytes, which it drops when its
        // last copy (a pixmap's on X11) goes: however long it lives, and
        // whatever becomes of the caller's QByteArray, its pixels stay. For
        // a resource stored uncompressed that is the program's own bytes,
        // shared, not copied; a decompressed one lives as long as the image.
        auto* kept = new QByteArray(file);
        return QImage(
            pixels, int(width), int(height), qsizetype(width) * 4, QImage::Format_ARGB32,
            [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, kept);
    }
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qFromLittleEndian<quint32>(pixels + 4 * (qsizetype(y) * width + x));
    }
    return image;
}

QIcon iconFromPixelResources(std::initializer_list<const char*> resourcePaths) {
    QIcon icon;
    for (const char* path : resourcePaths) {
        // Stored uncompressed, these are the program's own bytes, not a copy
        // (the image keeps whatever it was made from alive either way).
        const QByteArray bytes = QResource(QString::fromLatin1(path)).uncompressedData();
        QImage image = iconPixels(bytes);
        if (image.isNull()) continue;
        // On X11 Qt draws no scaled copy of the program's icon; it hands the
        // window manager its pixels, non-premultiplied, which the pixel file
        // holds: kept as they are, they reach it without a conversion, or a
        // copy of the bytes, which the image keeps alive.
        // Elsewhere (a Wayland title bar draws it scaled) the pixmap takes
        // the screen's premultiplied format, as Qt scales best.
        icon.addPixmap(onX11() ? QPixmap::fromImage(std::move(image), Qt::NoFormatConversion)
                               : QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace mernix
