// Build tool: draws the window's measuring picture once, at device pixel ratios 1 and 2, into
// measuring.rgb32 and measuring@2x.rgb32 in the folder given, for the program to embed: the pixels
// as they lie in memory, which the resource compiler compresses. A PNG would be smaller, but reading
// one at start-up makes Qt look through its image plugins first.
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "app/artwork.h"
#include "app/platform.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display while building
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QGuiApplication::setFont(app::WindowFont());
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const auto& [ratio, name] : {std::pair{1, "measuring.rgb32"}, std::pair{2, "measuring@2x.rgb32"}}) {
        const QImage picture = app::MeasuringPicture(ratio);
        const QString path = folder.filePath(QString::fromLatin1(name));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()) !=
                picture.sizeInBytes() ||
            !file.commit()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
            return 1;
        }
    }
    return 0;
}
