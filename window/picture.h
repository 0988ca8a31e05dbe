#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>

// An image a picture box can show. It comes in two resolutions drawn from
// the same drawing, so that a high-DPI screen gets real detail instead of an
// enlarged small bitmap. The box always lays it out at its 1x size.
class Image
{
public:
    // The picture at the resource path `path` (readPicture); its "@2x"
    // companion is read from its PNG the first time a high-DPI screen asks
    // for it. `text` is what the picture shows, in words a screen reader can
    // say (a symbol's character).
    explicit Image(const QString &path, const QString &text = {});

    const QString &text() const { return m_text; }

    // The bitmap that best fits a screen of this device pixel ratio.
    const QPixmap &forRatio(qreal devicePixelRatio) const;

private:
    QString m_path;
    QString m_text;
    QPixmap m_normal;
    mutable QPixmap m_double;
    mutable bool m_doubleLoaded = false;
};

// A picture box's picture: a shared reference to an image, or none (null).
// Giving one box the picture of another makes both show the same image.
using Picture = std::shared_ptr<const Image>;

Picture loadPicture(const QString &path, const QString &text = {});

// The pixels decoded at build time from the PNG at this resource path, as an
// image over the compiled-in data; null if that PNG was not decoded.
QImage decodedPicture(QStringView path);

// The picture at this resource path: its pixels compiled in already decoded
// where the build decoded them, else read from the PNG.
QPixmap readPicture(const QString &path);
