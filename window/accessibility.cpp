#include "window/accessibility.h"

#include "window/announcer.h"
#include "window/gamewindow.h"
#include "window/spokennews.h"

#include <QAccessibleWidget>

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

bool isCaption(const QWidget *widget)
{
    const auto *window = qobject_cast<const GameWindow *>(widget->parentWidget());
    return window && widget != window->messageLabel && qobject_cast<const Label *>(widget);
}

// The window's fixed captions (all labels but the message), gathered in one
// panel that no widget stands for. Orca looks through the window's
// children for dialogs on every focus change, three questions over the bus
// a child; a single panel spares it those of a dozen captions, which a
// reader still finds inside it.
class AccessibleCaptions : public QAccessibleInterface
{
public:
    explicit AccessibleCaptions(QWidget *window)
        : m_window(window)
    {
    }

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window->windowHandle(); }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation = QAccessible::AllRelations) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QWidget *caption : captions())
            if (caption->isVisible() && QRect(caption->mapToGlobal(QPoint()), caption->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(caption);
        return nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_window); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> all = captions();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int childCount() const override { return int(captions().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(captions().indexOf(child->object())) : -1;
    }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? u"案内"_s : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        QRect all;
        for (QWidget *caption : captions())
            all |= QRect(caption->mapToGlobal(QPoint()), caption->size());
        return all;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override { return QAccessible::State(); }

private:
    QList<QWidget *> captions() const
    {
        QList<QWidget *> all;
        for (QWidget *w : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (isCaption(w))
                all << w;
        return all;
    }

    QWidget *m_window;
};

// The window lists its controls but leaves out decorations, and the cells
// and palette boxes, which belong to the board and palette cursors; its
// captions lie in a panel of their own, where the first of them was.
class AccessibleGameWindow : public QAccessibleWidget
{
public:
    explicit AccessibleGameWindow(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
        , m_captions(new AccessibleCaptions(window))
        , m_captionsId(QAccessible::registerAccessibleInterface(m_captions))
    {
    }
    ~AccessibleGameWindow() override { QAccessible::deleteAccessibleInterface(m_captionsId); }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> all = children();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> children() const
    {
        QList<QAccessibleInterface *> shown;
        for (QWidget *w : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (isCaption(w)) {
                if (!shown.contains(m_captions))
                    shown << m_captions;
            } else if (inTree(w)) {
                shown << QAccessible::queryAccessibleInterface(w);
            }
        }
        return shown;
    }

    QAccessibleInterface *m_captions;
    QAccessible::Id m_captionsId;
};

// A caption, which a screen reader finds in the captions' panel.
class AccessibleCaption : public QAccessibleWidget
{
public:
    explicit AccessibleCaption(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<QLabel *>(widget())->text() : QAccessibleWidget::text(t);
    }
    QAccessibleInterface *parent() const override
    {
        QAccessibleInterface *window = QAccessibleWidget::parent();
        for (int i = 0; window && i < window->childCount(); ++i)
            if (window->child(i)->indexOfChild(this) >= 0)
                return window->child(i);
        return window;
    }
};

// The board or the palette: a plain container of its boxes (a filler on the
// accessibility bus), keeping its name for whoever reads the tree. Orca 43
// never says a filler, so entering the board says only the cell. Not a list:
// of a list Orca says "List with 81 items" on entering and, on every move,
// walks its items to find the focused one. Not a panel either: Orca says a
// named panel on entering it, unless its first child is a list item, which
// the boxes are not (see below).
class AccessibleBoxGroup : public QAccessibleWidget
{
public:
    explicit AccessibleBoxGroup(BoxCursor *cursor)
        : QAccessibleWidget(cursor, QAccessible::Client)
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
    // The container hands its focus on to the box under the cursor.
    QAccessibleInterface *focusChild() const override
    {
        return cursor()->hasFocus() ? child(cursor()->current()) : nullptr;
    }

private:
    BoxCursor *cursor() const { return static_cast<BoxCursor *>(widget()); }
};

// A cell, palette box or the swatch. The cells and palette boxes are table
// cells, whose name Orca says alone, with nothing after it. Not list
// items: Qt 6.4 marks every list item transient, and libatspi then keeps
// nothing it learns of one, so Orca asked the cell it moved to its role
// some 86 times a move over the bus; a table cell's role, parent, states
// and interfaces are asked once. (Orca itself never keeps names.)
class AccessiblePictureBox : public QAccessibleWidget
{
public:
    explicit AccessiblePictureBox(PictureBox *box)
        : QAccessibleWidget(box, box->role() == PictureBox::Role::Swatch ? QAccessible::Graphic
                                                                          : QAccessible::Cell)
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
    // Cells belong to the board's cursor, palette boxes to the palette's:
    // the cursor beside them that lists them. A reader asks for the state
    // and parent many times a move, so the cursor is looked for once.
    const BoxCursor *cursorOf() const
    {
        if (!m_cursorSought) {
            m_cursorSought = true;
            if (box()->role() == PictureBox::Role::Cell || box()->role() == PictureBox::Role::PaletteBox)
                for (const BoxCursor *cursor : box()->parentWidget()->findChildren<BoxCursor *>(Qt::FindDirectChildrenOnly))
                    if (std::find(cursor->boxes().begin(), cursor->boxes().end(), box()) != cursor->boxes().end())
                        m_cursor = cursor;
        }
        return m_cursor;
    }

    mutable const BoxCursor *m_cursor = nullptr;
    mutable bool m_cursorSought = false;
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

// The answer button as a toggle: pressed while the answer is shown. Its
// look stays a plain button's; only a screen reader hears the state.
constexpr char AnswerShownProperty[] = "answerShown";

class AccessibleAnswerButton : public QAccessibleWidget
{
public:
    explicit AccessibleAnswerButton(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? button()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->property(AnswerShownProperty).toBool();
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == u"QPushButton"_s && object->property(AnswerShownProperty).isValid())
        return new AccessibleAnswerButton(static_cast<QPushButton *>(object));
    if (className == u"Announcer"_s)
        return new AccessibleAnnouncer(static_cast<Announcer *>(object));
    if (className == u"NewsBar"_s)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    if (className == u"GameWindow"_s)
        return new AccessibleGameWindow(static_cast<QWidget *>(object));
    if (className == u"BoxCursor"_s)
        return new AccessibleBoxGroup(static_cast<BoxCursor *>(object));
    if (className == u"PictureBox"_s)
        return new AccessiblePictureBox(static_cast<PictureBox *>(object));
    if (className == u"Label"_s && isCaption(static_cast<QWidget *>(object)))
        return new AccessibleCaption(static_cast<QLabel *>(object));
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

// Tells the announcer what each of the player's moves brought about, as
// the window reports it once it has drawn the move.
class NewsWatcher : public QObject
{
public:
    NewsWatcher(GameWindow &window, Announcer *announcer)
        : QObject(announcer)
        , w(window)
        , announcer(announcer)
    {
        connect(&w, &GameWindow::cellPlayed, this, &NewsWatcher::cellPlayed);
        connect(&w, &GameWindow::picked, this, [this] {
            const std::optional<Game::Symbol> picked = w.game().picked();
            tell(SpokenNews::pick(picked->number, Game::Symbol::textOf(picked)));
        });
        connect(&w, &GameWindow::setUpDone, this, [this](bool laidOut) {
            tell(SpokenNews::setUp(w.puzzleNumberBox->text(), laidOut));
            tell(SpokenNews::message(w.game().message()));
        });
        connect(&w, &GameWindow::numberStepped, this,
                [this] { tell(SpokenNews::puzzleNumber(w.puzzleNumberBox->text())); });
        connect(&w, &GameWindow::answerToggled, this,
                [this] { tell(SpokenNews::answerShown(w.game().answerShown())); });
        for (const BoxCursor *cursor : {w.boardCursor, w.paletteCursor}) {
            connect(cursor, &BoxCursor::timeAsked, this,
                    [this] { tell(SpokenNews::time(w.game().timeText(), w.game().clockRunning())); });
            connect(cursor, &BoxCursor::edgeReached, this, [this](Qt::Edge edge) { tell(SpokenNews::edge(edge)); });
        }
        connect(&w, &GameWindow::reviewAsked, this, [this](BoardReview::Request request) {
            tell(BoardReview::spoken(w.game(), w.boardCursor->current(), request));
        });
    }

private:
    void tell(const QString &news) { announcer->announce(news); }

    void cellPlayed(int cell, Game::Outcomes outcome)
    {
        // A click the answer in front took: say why nothing happened.
        if (!outcome && w.game().answerShown())
            tell(SpokenNews::placingUnderAnswer());
        if (outcome & Game::Outcome::Placed)
            tell(SpokenNews::placement(cell, Game::Symbol::textOf(w.game().symbolAt(cell))));
        if (outcome & Game::Outcome::Mistake) {
            // Where the symbol was not simply wrong, say what was.
            if (w.game().symbolAt(cell))
                tell(SpokenNews::alreadyFilled(cell));
            else if (!w.game().picked())
                tell(SpokenNews::nothingPicked());
            tell(SpokenNews::mistakes(w.game().mistakes()));
        }
        if (outcome & (Game::Outcome::Lost | Game::Outcome::Solved))
            tell(SpokenNews::message(w.game().message()));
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
        // With the digit that picks it from anywhere on the board.
        return SpokenNews::numberedSymbol(box.index() + 1, character);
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
    // Marked, and anything made of it before dropped, so the factory makes
    // it a toggle.
    window.answerButton->setProperty(AnswerShownProperty, window.game().answerShown());
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(window.answerButton)));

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

    // The answer button says whether the answer is shown; a set-up hides it.
    const auto followAnswerView = [&window] {
        const bool shown = window.game().answerShown();
        const bool changed = window.answerButton->property(AnswerShownProperty).toBool() != shown;
        window.answerButton->setProperty(AnswerShownProperty, shown);
        if (changed && QAccessible::isActive()) {
            QAccessible::State checked;
            checked.checked = true;
            QAccessibleStateChangeEvent event(window.answerButton, checked);
            QAccessible::updateAccessibility(&event);
        }
    };
    QObject::connect(&window, &GameWindow::answerToggled, window.answerButton, followAnswerView);
    QObject::connect(&window, &GameWindow::setUpDone, window.answerButton, followAnswerView);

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
