#pragma once

// How the game turns numbers into text and the number box's text back into
// a number.

#include <QString>

#include <optional>

// Hours, minutes and seconds of a second count, each in signed-field form:
// " 0: 1: 5" for 65, "-1:-1:-1" for -1 (the clock before any set-up).
QString formatTime(qint64 seconds);

// A value preceded by a blank when zero or more and by "-" when negative.
QString signedField(qint64 value);

// The shortest decimal text of a number, up to 15 significant digits, so
// 0.1 + 1 reads "1.1" and 150 reads "150".
QString plainForm(double value);

// A count in full-width digits, as the window's captions write numbers:
// "１０" for 10.
QString fullWidthForm(qint64 value);

// Reads the number box: a decimal number with optional sign, fraction and
// exponent, blanks around it allowed, full-width digits and signs taken as
// their ASCII forms. Anything else is no number.
std::optional<double> readNumber(const QString &text);
