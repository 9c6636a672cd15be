#include "toolkit/Icons.h"

#include <QFile>
#include <QImageReader>

namespace {

QString& Location() {
    static QString s_location = QStringLiteral(":/icons/");
    return s_location;
}

} // namespace

QPixmap LoadImageResource(int id) {
    // Told the format and not to guess, the reader goes straight to Qt's own PNG reader.
    // Left to guess, it first loads every installed image plugin (gif, ico, jpeg and its
    // library here; more on other systems) to ask each whether it reads PNG.
    QImageReader reader(Location() + QString::number(id) + QStringLiteral(".png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

QIcon LoadIconResource(int id) {
    // Null when the picture is missing, so callers can tell.
    const QPixmap pixmap = LoadImageResource(id);
    if (pixmap.isNull()) {
        return {};
    }
    QIcon icon(pixmap);
    // Larger pictures of the same icon, "<id>-<size>.png", as an icon file holds several
    // sizes: a shell that shows a large window icon then gets a crisp one.
    for (const int nSize : {24, 32, 48, 64, 128, 256}) {
        const QString file = Location() + QString::number(id) + QLatin1Char('-') +
                             QString::number(nSize) + QStringLiteral(".png");
        if (!QFile::exists(file)) {
            continue;
        }
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QPixmap larger = QPixmap::fromImageReader(&reader);
        if (!larger.isNull()) {
            icon.addPixmap(larger);
        }
    }
    return icon;
}

void SetIconLocation(const QString& location) {
    Location() = location;
}

QString IconLocation() {
    return Location();
}
