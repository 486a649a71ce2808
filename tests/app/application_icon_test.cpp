// The icon the program shows is the one its PNG files hold: the pixel files
// made from them at build time give back the same pixels, and damaged ones
// are refused rather than shown.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include "app/application_icon.h"

namespace mernix::testing {
namespace {

QString pngPath(int size) { return QStringLiteral(MERNIX_ICON_PNG_DIR "/%1/mernix.png").arg(size); }

QString pixelPath(int size) { return QStringLiteral(":/icons/%1/mernix.pixels").arg(size); }

QImage comparable(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(ApplicationIcon, PixelFilesHoldThePngPixelsUncompressed) {
    for (int size : {64, 256}) {
        const QImage png(pngPath(size));
        ASSERT_FALSE(png.isNull()) << size;
        const QResource resource(pixelPath(size));
        ASSERT_TRUE(resource.isValid()) << size;
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << size;
        const QByteArray bytes = resource.uncompressedData();
        const QImage pixels = iconPixels(bytes);
        ASSERT_EQ(pixels.size(), QSize(size, size));
        EXPECT_TRUE(pixels == png.convertToFormat(QImage::Format_ARGB32)) << size;
    }
}

TEST(ApplicationIcon, TheIconGivesWhatTheIconOfThePngFilesGives) {
    const QIcon shown = iconFromPixelResources({":/icons/64/mernix.pixels", ":/icons/256/mernix.pixels"});
    QIcon png;
    png.addFile(pngPath(64));
    png.addFile(pngPath(256));
    EXPECT_EQ(shown.availableSizes(), png.availableSizes());
    // The stored sizes, and smaller and larger ones scaled from them.
    for (int size : {16, 32, 64, 100, 256, 512}) {
        const QSize asked(size, size);
        EXPECT_TRUE(comparable(shown.pixmap(asked)) == comparable(png.pixmap(asked))) << size;
    }
}

TEST(ApplicationIcon, PixelFilesRoundTripAndDamagedOnesAreRefused) {
    QImage image(3, 2, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    image.setPixelColor(0, 0, QColor(10, 20, 30, 40));  // half transparent, not premultiplied
    image.setPixelColor(2, 1, QColor(255, 128, 0, 255));
    const QByteArray file = iconPixelFile(image);
    ASSERT_EQ(file.size(), 12 + 3 * 2 * 4);
    EXPECT_TRUE(iconPixels(file) == image.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(iconPixels(file).pixelColor(0, 0), QColor(10, 20, 30, 40));

    QByteArray wrongMagic = file;
    wrongMagic[0] = 'X';
    QByteArray zeroWidth = file;
    zeroWidth[4] = 0;
    QByteArray hugeHeight = file;
    hugeHeight[11] = '\x7f';
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"empty", QByteArray()},        {"header only", file.left(12)}, {"one pixel short", file.chopped(4)},
        {"one byte long", file + '\0'}, {"wrong magic", wrongMagic},    {"zero width", zeroWidth},
        {"absurd height", hugeHeight},
    };
    for (const auto& d : damaged) EXPECT_TRUE(iconPixels(d.bytes).isNull()) << d.what;

    const QIcon partial = iconFromPixelResources({":/icons/no-such/mernix.pixels", ":/icons/64/mernix.pixels"});
    EXPECT_EQ(partial.availableSizes(), QList<QSize>{QSize(64, 64)});
}

}  // namespace
}  // namespace mernix::testing
