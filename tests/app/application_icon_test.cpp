// The icon the program shows is the one its PNG files hold: the pixel files
// made from them at build time give back the same pixels, and damaged ones
// are refused rather than shown.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <utility>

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

// The image shares the file's bytes (X11 takes the pixels from them as they
// are), yet does not depend on the QByteArray it was given: bytes that were
// made for it (a compressed resource's, read into a fresh array) may go or
// change at once.
TEST(ApplicationIcon, AnImageKeepsItsPixelsWhateverBecomesOfTheBytesItCameFrom) {
    QImage image(300, 300, QImage::Format_ARGB32);  // large enough for a buffer of its own
    image.fill(QColor(10, 20, 30, 40));
    image.setPixelColor(299, 299, QColor(255, 128, 0, 255));
    const QImage expected = image.convertToFormat(QImage::Format_ARGB32);

    QByteArray changed = iconPixelFile(image);
    const QImage fromChanged = iconPixels(changed);
    changed.fill('\x55');
    EXPECT_TRUE(fromChanged == expected);
    EXPECT_EQ(fromChanged.pixelColor(299, 299), QColor(255, 128, 0, 255));

    // Without a reference of its own the image would read freed memory here
    // (the sanitizer build stops at it).
    QImage fromGone;
    {
        const QByteArray gone = iconPixelFile(image);
        fromGone = iconPixels(gone);
    }
    EXPECT_TRUE(fromGone == expected);
    EXPECT_EQ(fromGone.pixelColor(0, 0), QColor(10, 20, 30, 40));
    const QPixmap kept = QPixmap::fromImage(std::move(fromGone), Qt::NoFormatConversion);
    EXPECT_TRUE(kept.toImage().convertToFormat(QImage::Format_ARGB32) == expected);
}

}  // namespace
}  // namespace mernix::testing
