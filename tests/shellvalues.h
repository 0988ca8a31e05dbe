#pragma once

// The data files the scripts source (tests/e2e/support/), read as a shell
// reads them, so that a unit test can check each value against the game.

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>

using ShellValues = QMap<QString, QString>;

// Reads `name=value` and `name='value'` lines; blank lines and # comments
// are skipped. Anything else, or a name given twice, is an error.
inline ShellValues readShellValues(const QString &path, QString *error)
{
    using namespace Qt::StringLiterals;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = u"cannot open "_s + path;
        return {};
    }
    static const QRegularExpression line(u"^([a-z0-9_]+)=(?:'([^']*)'|([^'\\s]*))$"_s);
    ShellValues values;
    int number = 0;
    while (!file.atEnd()) {
        QString text = QString::fromUtf8(file.readLine());
        if (text.endsWith(u'\n'))
            text.chop(1);
        ++number;
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch() || values.contains(match.captured(1))) {
            *error = u"line %1 of %2: %3"_s.arg(number).arg(path, text);
            return {};
        }
        values.insert(match.captured(1), match.captured(2) + match.captured(3));
    }
    return values;
}
