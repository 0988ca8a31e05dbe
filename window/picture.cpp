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
    : m_normal(path)
{
    const QString hiPath = doubleSizePath(path);
    if (QFile::exists(hiPath)) {
        m_double = QPixmap(hiPath);
        m_double.setDevicePixelRatio(2.0);
    }
}

const QPixmap &Image::forRatio(qreal devicePixelRatio) const
{
    return devicePixelRatio > 1.0 && !m_double.isNull() ? m_double : m_normal;
}

Picture loadPicture(const QString &path)
{
    return std::make_shared<const Image>(path);
}
