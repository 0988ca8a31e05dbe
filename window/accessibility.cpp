#include "window/accessibility.h"

#include "game/numbers.h"
#include "window/announcer.h"
#include "window/gamewindow.h"
#include "window/spokennews.h"

#include <QAccessibleWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The character a box shows (through whatever is shown in front of it), or
// nothing.
QString shownCharacter(const PictureBox &box)
{
    const PictureBox *front = box.shownInFront();
    const Picture &picture = (front ? *front : box).picture();
    return picture ? picture->text() : QString();
}

// Whether the answer is shown in front of a box: a picture in front of it
// (before any set-up, the empty overlays are in front).
bool showsAnswer(const PictureBox &box)
{
    const PictureBox *front = box.shownInFront();
    return front && front->picture();
}

bool inTree(const QWidget *widget)
{
    const auto *box = qobject_cast<const PictureBox *>(widget);
    return !box || box->role() == PictureBox::Role::Swatch;
}

// The window lists its controls but leaves out decorations, and the cells
// and palette boxes, which belong to the board and palette cursors.
class AccessibleGameWindow : public QAccessibleWidget
{
public:
    explicit AccessibleGameWindow(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> all = children();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(children().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> shown;
        for (QWidget *w : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (inTree(w))
                shown << w;
        return shown;
    }
};

// The board or the palette: a list of its boxes.
class AccessibleBoxList : public QAccessibleWidget
{
public:
    explicit AccessibleBoxList(BoxCursor *cursor)
        : QAccessibleWidget(cursor, QAccessible::List)
    {
    }

    int childCount() const override { return int(cursor()->boxes().size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? QAccessible::queryAccessibleInterface(cursor()->boxes()[index])
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto &boxes = cursor()->boxes();
        const auto found = std::find(boxes.begin(), boxes.end(), child ? child->object() : nullptr);
        return found == boxes.end() ? -1 : int(found - boxes.begin());
    }
    // The list hands its focus on to the box under the cursor.
    QAccessibleInterface *focusChild() const override
    {
        return cursor()->hasFocus() ? child(cursor()->current()) : nullptr;
    }

private:
    BoxCursor *cursor() const { return static_cast<BoxCursor *>(widget()); }
};

// A cell, palette box or the swatch.
class AccessiblePictureBox : public QAccessibleWidget
{
public:
    explicit AccessiblePictureBox(PictureBox *box)
        : QAccessibleWidget(box, box->role() == PictureBox::Role::Swatch ? QAccessible::Graphic
                                                                          : QAccessible::ListItem)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? spokenName(*box()) : QAccessibleWidget::text(t);
    }
    // What lies in front of a cell is told in the cell's name.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }

    QAccessibleInterface *parent() const override
    {
        if (const BoxCursor *cursor = cursorOf())
            return QAccessible::queryAccessibleInterface(const_cast<BoxCursor *>(cursor));
        return QAccessibleWidget::parent();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const BoxCursor *cursor = cursorOf()) {
            s.focusable = true;
            s.focused = cursor->hasFocus() && cursor->boxes()[cursor->current()] == box();
        }
        return s;
    }

private:
    PictureBox *box() const { return static_cast<PictureBox *>(widget()); }
    // Cells belong to the board's cursor, palette boxes to the palette's.
    const BoxCursor *cursorOf() const
    {
        const auto *window = qobject_cast<const GameWindow *>(box()->window());
        if (!window)
            return nullptr;
        switch (box()->role()) {
        case PictureBox::Role::Cell: return window->boardCursor;
        case PictureBox::Role::PaletteBox: return window->paletteCursor;
        default: return nullptr;
        }
    }
};

// News, as a notification named with it (see Announcer).
class AccessibleAnnouncer : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncer(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcer *>(object())->news() : QString();
    }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == u"Announcer"_s)
        return new AccessibleAnnouncer(static_cast<Announcer *>(object));
    if (className == u"GameWindow"_s)
        return new AccessibleGameWindow(static_cast<QWidget *>(object));
    if (className == u"BoxCursor"_s)
        return new AccessibleBoxList(static_cast<BoxCursor *>(object));
    if (className == u"PictureBox"_s)
        return new AccessiblePictureBox(static_cast<PictureBox *>(object));
    return nullptr;
}

// Only while a screen reader listens: a player without one pays nothing.
void tellNameChanged(QObject *object)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Watches what the player does and tells the announcer what came of it,
// once the game has handled it: each key or click on the board, the
// palette and the buttons, compared with how things stood before it. The
// board lives in the controls, so this is where the outcome can be read;
// each piece of news is one SpokenNews function, whoever calls it.
class NewsWatcher : public QObject
{
public:
    NewsWatcher(GameWindow &window, Announcer *announcer)
        : QObject(announcer)
        , w(window)
        , announcer(announcer)
    {
        for (int k = 0; k < GameWindow::CellCount; ++k)
            connect(w.cells[k], &PictureBox::click, this, [this, k] { cellClicked(k); });
        for (PictureBox *box : w.palette)
            connect(box, &PictureBox::click, this, [this] {
                afterwards([this] { tell(SpokenNews::pick(shownCharacter(*w.swatch))); });
            });
        connect(w.boardCursor, &BoxCursor::activated, this, [this](int k) {
            if (showsAnswer(*w.cells[k]))
                tell(SpokenNews::placingUnderAnswer());
        });
        for (const BoxCursor *cursor : {w.boardCursor, w.paletteCursor})
            connect(cursor, &BoxCursor::timeAsked, this, [this] { tell(SpokenNews::time(w.timeBox->text())); });
        connect(w.setUpButton, &QPushButton::clicked, this, [this] { afterwards([this] { setUpDone(); }); });
        for (QPushButton *stepper : {w.stepUpButton, w.stepDownButton})
            connect(stepper, &QPushButton::clicked, this, [this] {
                afterwards([this] { tell(SpokenNews::puzzleNumber(w.puzzleNumberBox->text())); });
            });
        connect(w.answerButton, &QPushButton::clicked, this, [this] {
            afterwards([this] { tell(SpokenNews::answerShown(w.answerOverlays[0]->visible())); });
        });
    }

private:
    void tell(const QString &news) { announcer->announce(news); }
    // Runs once the game has handled the event at hand.
    void afterwards(std::function<void()> then) { QTimer::singleShot(0, this, std::move(then)); }

    // A placement, a mistake, a loss or a win: whatever changed.
    void cellClicked(int k)
    {
        const QString symbolBefore = shownCharacter(*w.cells[k]);
        const QString mistakesBefore = w.mistakesBox->text();
        const QString messageBefore = w.messageLabel->text();
        afterwards([=, this] {
            const QString symbol = shownCharacter(*w.cells[k]);
            if (symbol != symbolBefore)
                tell(SpokenNews::placement(k, symbol));
            const QString mistakes = w.mistakesBox->text();
            if (mistakes != mistakesBefore && mistakes != u"0"_s)
                tell(SpokenNews::mistakes(mistakes.toInt()));
            if (w.messageLabel->text() != messageBefore)
                tell(SpokenNews::message(w.messageLabel->text()));
        });
    }

    void setUpDone()
    {
        const QString number = w.puzzleNumberBox->text();
        tell(SpokenNews::setUp(number, PuzzleBook::puzzleNumbered(readNumber(number)) != nullptr));
        tell(SpokenNews::message(w.messageLabel->text()));
    }

    GameWindow &w;
    Announcer *announcer;
};

} // namespace

QString spokenName(const PictureBox &box)
{
    const QString character = shownCharacter(box);
    switch (box.role()) {
    case PictureBox::Role::Cell:
        // While the answer is shown, a cell says it is the answer it reads.
        return showsAnswer(box) ? SpokenNews::cellUnderAnswer(box.index(), character)
                                  : SpokenNews::cell(box.index(), character);
    case PictureBox::Role::PaletteBox:
        return SpokenNews::symbol(character);
    case PictureBox::Role::Swatch:
        return u"選択した文字 "_s + (character.isEmpty() ? u"なし"_s : SpokenNews::symbol(character));
    case PictureBox::Role::Decoration:
        break;
    }
    return QString();
}

void makeReadableByScreenReaders(GameWindow &window)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(factoryInstalled);

    window.puzzleNumberBox->setAccessibleName(u"問題番号"_s);
    window.mistakesBox->setAccessibleName(u"お手つき回数"_s);
    window.timeBox->setAccessibleName(u"時間"_s);
    window.stepUpButton->setAccessibleName(u"問題番号を増やす"_s);
    window.stepDownButton->setAccessibleName(u"問題番号を減らす"_s);
    window.boardCursor->setAccessibleName(u"盤面"_s);
    window.paletteCursor->setAccessibleName(u"使用することわざ"_s);

    // A cell's name follows its own face and that of the overlay in front.
    const auto renameOnChangeOf = [](PictureBox *changing, PictureBox *named) {
        QObject::connect(changing, &PictureBox::faceChanged, named, [named] { tellNameChanged(named); });
    };
    for (int k = 0; k < GameWindow::CellCount; ++k) {
        renameOnChangeOf(window.cells[k], window.cells[k]);
        renameOnChangeOf(window.answerOverlays[k], window.cells[k]);
    }
    for (PictureBox *box : window.palette)
        renameOnChangeOf(box, box);
    renameOnChangeOf(window.swatch, window.swatch);

    new NewsWatcher(window, new Announcer(&window));
}

// Qt 6.4 asks the desktop's accessibility bus once, as it starts, whether a
// screen reader is on (org.a11y.Status IsEnabled, ScreenReaderEnabled), and
// never again: its D-Bus module cannot follow a property change, and the
// one switch it could be reached through is private. So the game joins the
// accessibility bus whenever the desktop runs one, as GTK programs do; a
// player without a screen reader pays a few messages on that bus.
void letLaterScreenReadersFindTheGame()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}
