// Build tool: draws the window's measuring picture once, at device pixel ratios 1 and 2, in French and,
// with the program's English translation (a .qm file), in English, into the folder given, for the
// program to embed (artwork.h names the files): the pixels as they lie in memory, which the resource
// compiler compresses. A PNG would be smaller, but reading one at start-up makes Qt look through its
// image plugins first.
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTranslator>
#include <cstdio>

#include "app/artwork.h"
#include "app/platform.h"

namespace {

bool draw(const QDir& folder, words::Language language, const char* program) {
    for (const int ratio : {1, 2}) {
        const QImage picture = app::MeasuringPicture(ratio);
        const QString path = folder.filePath(app::MeasuringFileName(ratio, language));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()) !=
                picture.sizeInBytes() ||
            !file.commit()) {
            std::fprintf(stderr, "%s: cannot write %s\n", program, qPrintable(path));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display while building
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <English translation .qm>\n", argv[0]);
        return 2;
    }
    QGuiApplication::setFont(app::WindowFont());
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!draw(folder, words::Language::French, argv[0])) return 1;
    QTranslator english;
    if (!english.load(QString::fromLocal8Bit(argv[2])) || !QCoreApplication::installTranslator(&english)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[2]);
        return 1;
    }
    return draw(folder, words::Language::English, argv[0]) ? 0 : 1;
}
