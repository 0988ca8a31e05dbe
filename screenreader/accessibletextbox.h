#pragma once

#include <QAccessibleWidget>

class TextBox;

// A one-line box as a screen reader reads and edits it: its text, caret and
// selection, stepped through by character, word or sentence (see
// TextUnits), and edited only as the player could edit it by typing: at
// places inside the text, with printable characters, up to the box's
// length. Anything else a reader asks for is refused and leaves the box as
// it was.
class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleTextBox(TextBox *box);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;

    // Reading
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Editing
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    TextBox *box() const;
    // Whether start..end is a stretch of the text (start before end).
    bool isRange(int start, int end) const;
    // Whether the text may take `text` in place of `replacedLength` characters.
    bool takes(const QString &text, int replacedLength) const;
    // The place a reader's offset names (the caret for -2, the end for
    // -1), or -1 for none.
    int offsetOf(int offset) const;
};

// Whether a player could have typed every character of text into a box: no
// control characters, nothing unassigned.
bool isTypeable(const QString &text);
