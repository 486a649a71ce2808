#include "app/application_icon.h"

#include <QPixmap>
#include <QResource>
#include <QtEndian>

namespace mernix {

namespace {

constexpr char kMagic[4] = {'M', 'X', 'I', 'P'};
constexpr qsizetype kHeaderSize = 12;
// Far beyond any icon; keeps width × height × 4 well inside a qsizetype.
constexpr quint32 kMaxSide = 4096;

}  // namespace

QByteArray iconPixelFile(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray file(kMagic, sizeof kMagic);
    char number[4];
    qToLittleEndian(quint32(rgba.width()), number);
    file.append(number, 4);
    qToLittleEndian(quint32(rgba.height()), number);
    file.append(number, 4);
    const qsizetype rowBytes = qsizetype(rgba.width()) * 4;
    for (int y = 0; y < rgba.height(); ++y) file.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rowBytes);
    return file;
}

QImage iconPixels(const QByteArray& file) {
    if (file.size() < kHeaderSize || !file.startsWith(QByteArrayView(kMagic, sizeof kMagic))) return {};
    const quint32 width = qFromLittleEndian<quint32>(file.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(file.constData() + 8);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return {};
    if (file.size() != kHeaderSize + qsizetype(width) * qsizetype(height) * 4) return {};
    return QImage(reinterpret_cast<const uchar*>(file.constData() + kHeaderSize), int(width), int(height),
                  qsizetype(width) * 4, QImage::Format_RGBA8888);
}

QIcon iconFromPixelResources(std::initializer_list<const char*> resourcePaths) {
    QIcon icon;
    for (const char* path : resourcePaths) {
        // Stored uncompressed, these are the program's own bytes, not a copy.
        const QByteArray bytes = QResource(QString::fromLatin1(path)).uncompressedData();
        const QImage image = iconPixels(bytes);
        // The pixmap is converted to the screen's format, so it keeps no
        // reference to bytes.
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace mernix
