#include "screenreader/textunits.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace TextUnits {

namespace {

// Where units start, from 0 up to and including the text's length: every
// boundary of the kind, each strictly after the one before, so no text can
// keep the walk in place.
std::vector<int> startsOf(const QString &text, QAccessible::TextBoundaryType type)
{
    std::vector<int> starts{0};
    const auto addUntilEnd = [&](QTextBoundaryFinder::BoundaryType kind, bool wordStartsOnly) {
        QTextBoundaryFinder finder(kind, text);
        for (qsizetype at = finder.toNextBoundary(); at > starts.back() && at < text.size(); at = finder.toNextBoundary())
            if (!wordStartsOnly || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
                starts.push_back(int(at));
    };
    switch (type) {
    case QAccessible::CharBoundary: addUntilEnd(QTextBoundaryFinder::Grapheme, false); break;
    case QAccessible::WordBoundary: addUntilEnd(QTextBoundaryFinder::Word, true); break;
    case QAccessible::SentenceBoundary: addUntilEnd(QTextBoundaryFinder::Sentence, false); break;
    // A one-line box holds one line, one paragraph.
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary: break;
    }
    if (text.size() > 0)
        starts.push_back(int(text.size()));
    return starts;
}

// Which unit holds offset: its index among the starts, or -1. The end of
// the text is in the last unit, but for a character: there it is the
// index past the last, so that the last character comes before it.
int indexAt(const std::vector<int> &starts, int textLength, int offset, QAccessible::TextBoundaryType type)
{
    if (offset < 0 || offset > textLength || starts.size() < 2)
        return -1;
    if (offset == textLength && type == QAccessible::CharBoundary)
        return int(starts.size()) - 1;
    for (int i = int(starts.size()) - 2; i >= 0; --i)
        if (starts[i] <= offset)
            return i;
    return -1;
}

Unit unitOfIndex(const std::vector<int> &starts, int index)
{
    if (index < 0 || index + 1 >= int(starts.size()))
        return {};
    return {starts[index], starts[index + 1]};
}

Unit neighbour(const QString &text, int offset, QAccessible::TextBoundaryType type, int step)
{
    const std::vector<int> starts = startsOf(text, type);
    const int index = indexAt(starts, int(text.size()), offset, type);
    return index < 0 ? Unit{} : unitOfIndex(starts, index + step);
}

} // namespace

Unit unitAt(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    return neighbour(text, offset, type, 0);
}

Unit unitBefore(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    return neighbour(text, offset, type, -1);
}

Unit unitAfter(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    return neighbour(text, offset, type, 1);
}

} // namespace TextUnits
