#include "window/picture.h"

#include "images/decodedpictures.h"

#include <QFile>
#include <QImageReader>

namespace {

QString doubleSizePath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// A PNG picture from the program's resources, read without format guessing.
QPixmap readPng(const QString &path)
{
    // Naming the format, with no guessing, spares loading every image
    // format plugin at start-up.
    QImageReader reader(path, "PNG");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QImage decodedPicture(QStringView path)
{
    for (const DecodedPicture &picture : decodedPictures) {
        if (path != QStringView(picture.path))
            continue;
        // The compiled-in pixels themselves, not a copy: they are never
        // written to.
        return QImage(reinterpret_cast<const uchar *>(picture.pixels), picture.width, picture.height,
                      picture.width * qsizetype(sizeof *picture.pixels),
                      picture.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    }
    return {};
}

QPixmap readPicture(const QString &path)
{
    QImage decoded = decodedPicture(path);
    // In the form a pixmap keeps on this screen, so it shares the pixels.
    return decoded.isNull() ? readPng(path) : QPixmap::fromImage(std::move(decoded));
}

Image::Image(const QString &path, const QString &text)
    : m_path(path)
    , m_text(text)
    , m_normal(readPicture(path))
{
}

const QPixmap &Image::forRatio(qreal devicePixelRatio) const
{
    if (devicePixelRatio <= 1.0)
        return m_normal;
    // Most screens never need the large one; decoding it up front would
    // cost a fifth of the start-up time and a megabyte.
    if (!m_doubleLoaded) {
        m_doubleLoaded = true;
        const QString hiPath = doubleSizePath(m_path);
        if (QFile::exists(hiPath)) {
            m_double = readPng(hiPath);
            m_double.setDevicePixelRatio(2.0);
        }
    }
    return m_double.isNull() ? m_normal : m_double;
}

Picture loadPicture(const QString &path, const QString &text)
{
    return std::make_shared<const Image>(path, text);
}
