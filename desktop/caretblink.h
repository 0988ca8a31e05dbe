#pragma once

#include "desktop/caretsettings.h"

#include <QObject>
#include <QTimer>

// A text box's caret blinks as in a GNOME program: not at all where the
// desktop turns blinking off, and elsewhere only for a while after the
// player's last key or click (10 s unless the desktop says otherwise), then
// it stays shown, and the program sleeps until the player acts again.
// Qt's own caret blinks for as long as the box has the focus.

// How the caret blinks: a whole blink's length (0: never), and how long
// after a key or a click it stops (0: never).
struct CaretBlinking {
    int blinkTimeMs = 0;
    int stopAfterMs = 0;

    friend bool operator==(const CaretBlinking &, const CaretBlinking &) = default;
};
CaretBlinking caretBlinking(const CaretSettings &desktop, int toolkitBlinkTimeMs);

// Keeps the application's caret to `blinking`, through Qt's cursor flash
// time, which every text box follows at once. Watches the whole
// application's keys, clicks and focus changes.
class CaretBlinkTimeout : public QObject
{
    Q_OBJECT
public:
    CaretBlinkTimeout(CaretBlinking blinking, QObject *parent = nullptr);

    bool blinking() const;
    // Runs until the caret stops; started afresh by every key and click.
    const QTimer &timeout() const { return m_timeout; }
    // What the timeout does: the caret stays shown.
    void stopBlinking();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void blinkAgain();

    CaretBlinking m_blinking;
    QTimer m_timeout;
};

// Has the caret follow the desktop's settings for the rest of the program.
// Call once the application exists.
void followTheDesktopsCaretBlinking();
