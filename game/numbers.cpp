/*
 * Converts between numbers and the text the game shows or is given: second counts become clock
 * fields, doubles become decimal text, and typed text becomes a double or nothing. Typed text is
 * first mapped to ASCII, then matched against a strict pattern, and only then converted.
 */
#include "game/numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Floor division: -1 second is hour -1 and minute -1, not hour 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    // C++ division truncates towards zero, so the quotient drops by one when a remainder is left
    // and the signs differ: -1 / 3600 gives 0, then -1.
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// What a Japanese input method types for a number, in its ASCII form.
QString asciiNumberText(const QString &text)
{
    QString ascii;
    ascii.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            ascii += QChar(u'0' + (u - u'０'));
        else if (u == u'＋')
            ascii += u'+';
        else if (u == u'－' || u == u'−' || u == u'ー')
            ascii += u'-';
        else if (u == u'．')
            ascii += u'.';
        else if (u == u'ｅ' || u == u'Ｅ')
            ascii += u'e';
        else if (u == u'\u3000')
            ascii += u' ';
        else
            ascii += c;
    }
    return ascii;
}

} // namespace

QString signedField(qint64 value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

QString fullWidthForm(qint64 value)
{
    QString text = QString::number(value);
    for (QChar &c : text)
        if (c.isDigit())
            c = QChar(u'０' + (c.unicode() - u'0'));
    return text;
}

QString formatTime(qint64 seconds)
{
    const qint64 h = floorDiv(seconds, 3600);
    // -61 seconds floors to minute -2 and reads "-1:-2:-1".
    const qint64 m = floorDiv(seconds, 60) % 60; // keeps the dividend's sign
    const qint64 s = seconds % 60;
    return signedField(h) + u':' + signedField(m) + u':' + signedField(s);
}

QString plainForm(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // never "-0"
    QString text = QString::number(value, 'g', 15);
    return text.replace(u'e', u'E');
}

std::optional<double> readNumber(const QString &text)
{
    static const QRegularExpression decimal(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    const QString ascii = asciiNumberText(text).trimmed();
    if (!decimal.match(ascii).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = ascii.toDouble(&ok);
    // 1e999 matches the pattern but overflows, so it too ends as no number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
