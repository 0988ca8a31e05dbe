/*
 * Answers a screen reader's questions about a TextBox from the widget itself and keeps no copy, so
 * offsets are checked against the text as it stands at each call. Reads by unit turn the reader's
 * offset into a place with offsetOf, let TextUnits find the bounds and cut the piece out with
 * textOf. Deletions and insertions both go through replaceText, which, like setText, asks takes
 * before it touches the box. Offsets count UTF-16 units throughout, the end of a stretch being
 * exclusive.
 */
#include "screenreader/accessibletextbox.h"

#include "offsets/textoffsets.h"
#include "screenreader/textunits.h"
#include "window/controls.h"

#include <QFontMetrics>

namespace {

// A unit with a negative start means none was found: its offsets are still handed back, with a
// null string. A unit 3..5 of "ab cd" gives mid(3, 2), "cd".
QString textOf(const QString &text, TextUnits::Unit unit, int *startOffset, int *endOffset)
{
    *startOffset = unit.start;
    *endOffset = unit.end;
    return unit.start < 0 ? QString() : text.mid(unit.start, unit.end - unit.start);
}

} // namespace

// Judges whole code points, not UTF-16 halves. Empty text passes, which deleteText relies on,
// since it replaces a stretch with nothing.
bool isTypeable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            // The low half is already used; left for the next round, it would be judged alone and
            // the whole text refused.
            ++i;
        }
        // A lone half of a pair is no character at all.
        if (QChar::isSurrogate(c) || !QChar::isPrint(c))
            return false;
    }
    return true;
}

AccessibleTextBox::AccessibleTextBox(TextBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

TextBox *AccessibleTextBox::box() const
{
    // The constructor accepts nothing but a TextBox, so the downcast holds.
    return static_cast<TextBox *>(widget());
}

void *AccessibleTextBox::interface_cast(QAccessible::InterfaceType type)
{
    // Each base has its own address inside the object, and the caller turns the void pointer
    // straight back into the interface asked for. Returning plain `this` would give it the wrong
    // base.
    switch (type) {
    case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface *>(this);
    default: return QAccessibleWidget::interface_cast(type);
    }
}

QString AccessibleTextBox::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
}

void AccessibleTextBox::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // The whole text is replaced, so all of its length counts as freed and only the new text's
    // size is held against the limit.
    if (takes(text, characterCount()))
        box()->setText(text);
}

QAccessible::State AccessibleTextBox::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !box()->isReadOnly();
    s.readOnly = box()->isReadOnly();
    s.selectableText = true;
    return s;
}

void AccessibleTextBox::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The box has at most one selection, so any index but 0 reports the empty stretch 0..0.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int AccessibleTextBox::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void AccessibleTextBox::addSelection(int startOffset, int endOffset)
{
    // With a single selection to hold, adding one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The box wants a start and a length: 2..5 becomes start 2, length 3.
    if (selectionIndex == 0 && isRange(startOffset, endOffset))
        box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::cursorPosition() const
{
    return box()->cursorPosition();
}

void AccessibleTextBox::setCursorPosition(int position)
{
    if (TextOffsets::isPlace(position, characterCount()))
        box()->setCursorPosition(position);
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const
{
    const auto read = TextOffsets::stretchRead(startOffset, endOffset, characterCount());
    return read ? box()->text().mid(read->start, read->end - read->start) : QString();
}

int AccessibleTextBox::offsetOf(int offset) const
{
    // An offset that names no place finds no unit.
    return TextOffsets::placeNamed(offset, characterCount(), cursorPosition()).value_or(-1);
}

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    const QString all = box()->text();
    return textOf(all, TextUnits::unitBefore(all, offsetOf(offset), boundaryType), startOffset, endOffset);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    const QString all = box()->text();
    return textOf(all, TextUnits::unitAfter(all, offsetOf(offset), boundaryType), startOffset, endOffset);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    const QString all = box()->text();
    return textOf(all, TextUnits::unitAt(all, offsetOf(offset), boundaryType), startOffset, endOffset);
}

int AccessibleTextBox::characterCount() const
{
    return int(box()->text().size());
}

QRect AccessibleTextBox::characterRect(int offset) const
{
    // The place after the last character is fit for the caret but has no character to measure, so
    // it gets an empty rectangle too.
    if (offset < 0 || offset >= characterCount())
        return QRect();
    // The text stands centred in the box's inner area, on one line.
    const QString all = box()->text();
    const QFontMetrics metrics(box()->font());
    const QRect inner = box()->contentsRect();
    // With the centre at x 50 and a text 40 wide, the text starts at 30; a character after 10
    // pixels of text then starts at 40.
    const int left = inner.center().x() - metrics.horizontalAdvance(all) / 2;
    const QRect character(left + metrics.horizontalAdvance(all.left(offset)),
                          inner.center().y() - metrics.height() / 2, metrics.horizontalAdvance(all.mid(offset, 1)),
                          metrics.height());
    // Worked out in the box's own coordinates, then moved by the box's origin to the screen
    // coordinates readers use.
    return character.translated(box()->mapToGlobal(QPoint()));
}

int AccessibleTextBox::offsetAtPoint(const QPoint &point) const
{
    const QPoint inBox = box()->mapFromGlobal(point);
    // A point outside the box gets -1 and not a caret place.
    return box()->rect().contains(inBox) ? box()->cursorPositionAt(inBox) : -1;
}

void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex)
{
    // The whole text is always in view; a reader's ask moves the caret there.
    if (isRange(startIndex, endIndex))
        box()->setCursorPosition(startIndex);
}

QString AccessibleTextBox::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One look for the whole text.
    const bool inside = TextOffsets::isPlace(offset, characterCount());
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? characterCount() : -1;
    return QString();
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void AccessibleTextBox::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString &text)
{
    // The range is checked first, so takes gets a length that lies within the text. Both checks
    // come before the selection is set, so a refused edit leaves the player's selection alone.
    if (!isRange(startOffset, endOffset) || !takes(text, endOffset - startOffset))
        return;
    // As typing over a selection does, so the box's undo and signals follow.
    box()->setSelection(startOffset, endOffset - startOffset);
    box()->insert(text);
}

bool AccessibleTextBox::isRange(int start, int end) const
{
    return TextOffsets::isStretch(start, end, characterCount());
}

bool AccessibleTextBox::takes(const QString &text, int replacedLength) const
{
    // With a limit of 5 and 4 characters present, replacing 2 by 3 gives 4 - 2 + 3 = 5 and passes;
    // replacing them by 4 gives 6 and is refused whole, not cut to fit.
    return !box()->isReadOnly() && isTypeable(text) && characterCount() - replacedLength + text.size() <= box()->maxLength();
}
