#include "window/picture.h"

#include <QFile>

namespace {

QString doubleSizePath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

} // namespace

Image::Image(const QString &path)
    : m_path(path)
    , m_normal(path, "PNG")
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
            m_double = QPixmap(hiPath, "PNG");
            m_double.setDevicePixelRatio(2.0);
        }
    }
    return m_double.isNull() ? m_normal : m_double;
}

Picture loadPicture(const QString &path)
{
    return std::make_shared<const Image>(path);
}
