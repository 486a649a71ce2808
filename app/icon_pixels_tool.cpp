// Build-time tool: turns a PNG icon into the pixel file the program loads
// without decoding (see application_icon.h).
//   mernix_icon_pixels IN.png OUT
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "app/application_icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mernix_icon_pixels IN.png OUT\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "mernix_icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(mernix::iconPixelFile(image)) < 0 || !out.flush()) {
        std::fprintf(stderr, "mernix_icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
