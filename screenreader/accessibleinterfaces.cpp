#include "screenreader/accessibleinterfaces.h"

#include "screenreader/accessibletextbox.h"
#include "screenreader/announcer.h"
#include "speech/spokennames.h"
#include "window/gamewindow.h"

#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

namespace {

const GameWindow *gameWindowOf(const QWidget *widget)
{
    return qobject_cast<const GameWindow *>(widget->window());
}

bool inTree(const QWidget *widget)
{
    const auto *box = qobject_cast<const PictureBox *>(widget);
    if (!box)
        return true;
    // Cells and palette boxes are found inside the board and the palette.
    switch (box->role()) {
    case PictureBox::Role::Swatch: return true;
    case PictureBox::Role::Decoration:
    case PictureBox::Role::Cell:
    case PictureBox::Role::PaletteBox: return false;
    }
    return false;
}

bool isCaption(const QWidget *widget)
{
    const auto *label = qobject_cast<const Label *>(widget);
    return label && label->kind() == Label::Kind::Caption && qobject_cast<const GameWindow *>(widget->parentWidget());
}

// Something a screen reader finds that no widget stands for, inside the
// widget `host`; it takes no focus and no text from a reader.
class AccessibleWithoutWidget : public QAccessibleInterface
{
public:
    explicit AccessibleWithoutWidget(QWidget *host)
        : m_host(host)
    {
    }

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_host->window()->windowHandle(); }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation = QAccessible::AllRelations) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_host); }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QWidget *host() const { return m_host; }

private:
    QWidget *m_host;
};

// The window's fixed captions (all labels but the message), gathered in one
// panel that no widget stands for. Orca looks through the window's
// children for dialogs on every focus change, three questions over the bus
// a child; a single panel spares it those of a dozen captions, which a
// reader still finds inside it.
class AccessibleCaptions : public AccessibleWithoutWidget
{
public:
    using AccessibleWithoutWidget::AccessibleWithoutWidget;

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QWidget *caption : captions())
            if (caption->isVisible() && QRect(caption->mapToGlobal(QPoint()), caption->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(caption);
        return nullptr;
    }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> &all = captions();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int childCount() const override { return int(captions().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(captions().indexOf(child->object())) : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? SpokenNames::control(SpokenNames::Control::Captions) : QString();
    }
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
    // Gathered again only when the window's children change: a reader asks
    // for them many times a move.
    const QList<QWidget *> &captions() const
    {
        if (m_gatheredFrom != host()->children().size()) {
            m_gatheredFrom = host()->children().size();
            m_captions.clear();
            for (QWidget *w : host()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (isCaption(w))
                    m_captions << w;
        }
        return m_captions;
    }

    mutable QList<QWidget *> m_captions;
    mutable qsizetype m_gatheredFrom = -1;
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

    int childCount() const override { return int(members().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= members().size())
            return nullptr;
        QObject *member = members()[index];
        return member ? QAccessible::queryAccessibleInterface(member) : m_captions;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // The panel has no object; a control's interface may be made anew.
        return child == m_captions ? int(members().indexOf(nullptr))
               : child->object()   ? int(members().indexOf(child->object()))
                                   : -1;
    }
    // What lies at a point is the control drawn there (or the panel of the
    // caption drawn there), as the player sees it: not whichever child's
    // extents happen to hold the point first, as the captions' panel spans
    // nearly the whole window.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QWidget *under = widget()->childAt(widget()->mapFromGlobal(QPoint(x, y)));
        for (QAccessibleInterface *at = under ? QAccessible::queryAccessibleInterface(under) : nullptr; at;
             at = at->parent()) {
            QAccessibleInterface *above = at->parent();
            if (above && above->object() == widget())
                return indexOfChild(at) >= 0 ? at : nullptr;
            if (!above || above->object() == qApp)
                break;
        }
        return nullptr;
    }

private:
    // The controls a reader finds, each by its widget, the captions' panel
    // as none. Gathered again only when the window's children change: a
    // reader asks for them many times a move.
    const QList<QObject *> &members() const
    {
        if (m_gatheredFrom == widget()->children().size())
            return m_members;
        m_gatheredFrom = widget()->children().size();
        m_members.clear();
        for (QWidget *w : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (isCaption(w)) {
                if (!m_members.contains(nullptr))
                    m_members << nullptr;
            } else if (inTree(w)) {
                m_members << w;
            }
        }
        return m_members;
    }

    QAccessibleInterface *m_captions;
    QAccessible::Id m_captionsId;
    mutable QList<QObject *> m_members;
    mutable qsizetype m_gatheredFrom = -1;
};

// A caption, which a screen reader finds in the captions' panel.
class AccessibleCaption : public QAccessibleWidget
{
public:
    explicit AccessibleCaption(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    // Its spoken form where it has one, else the text it shows.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString spoken = widget()->accessibleName();
        return spoken.isEmpty() ? static_cast<QLabel *>(widget())->text() : spoken;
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

// A cell, palette box or the swatch. Cells and palette boxes are menu items
// to a reader: Orca 43 says and brailles a menu item's name alone, and drops
// its renames at once (a set-up renames the whole board). Orca brailles
// nothing of a table cell outside a table, takes up a filler's renames
// until the news they hold up is dropped as a flood, and asks a list item
// the same things over and over, Qt marking it transient.
class AccessiblePictureBox : public QAccessibleWidget
{
public:
    explicit AccessiblePictureBox(PictureBox *box)
        : QAccessibleWidget(box, box->role() == PictureBox::Role::Swatch ? QAccessible::Graphic
                                                                          : QAccessible::MenuItem)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? name() : QAccessibleWidget::text(t);
    }
    // What lies in front of a cell is told in the cell's name.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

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
    const GameWindow *gameWindow() const { return gameWindowOf(box()); }

    QString name() const
    {
        const GameWindow *window = gameWindow();
        if (!window)
            return QString();
        switch (box()->role()) {
        case PictureBox::Role::Cell: return SpokenNames::cell(window->game(), box()->index());
        case PictureBox::Role::PaletteBox: return SpokenNames::paletteBox(window->game(), box()->index());
        case PictureBox::Role::Swatch: return SpokenNames::swatch(window->game());
        case PictureBox::Role::Decoration: break;
        }
        return QString();
    }

    // Cells belong to the board's cursor, palette boxes to the palette's.
    const BoxCursor *cursorOf() const
    {
        const GameWindow *window = gameWindow();
        if (!window)
            return nullptr;
        switch (box()->role()) {
        case PictureBox::Role::Cell: return window->boardCursor;
        case PictureBox::Role::PaletteBox: return window->paletteCursor;
        case PictureBox::Role::Swatch:
        case PictureBox::Role::Decoration: break;
        }
        return nullptr;
    }
};

// The news, as a label inside its notification.
class AccessibleNewsText : public AccessibleWithoutWidget
{
public:
    using AccessibleWithoutWidget::AccessibleWithoutWidget;

    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcer *>(host())->news() : QString();
    }
    QRect rect() const override { return QRect(host()->mapToGlobal(QPoint()), host()->size()); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    // Hidden, with its bar, until the first news.
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !host()->isVisible();
        return s;
    }
};

// News, as a nameless notification holding one label, the news (see
// Announcer). Orca 43 says a notification's name and the labels inside it,
// but flashes on a braille display, and keeps in its notification history,
// the labels alone; and it drops a label that repeats the notification's
// name. So the news is said once, as before, and reaches braille and the
// history.
class AccessibleAnnouncer : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncer(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
        , m_news(new AccessibleNewsText(announcer))
        , m_newsId(QAccessible::registerAccessibleInterface(m_news))
    {
    }
    ~AccessibleAnnouncer() override { QAccessible::deleteAccessibleInterface(m_newsId); }

    QString text(QAccessible::Text) const override { return QString(); }
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override { return index == 0 ? m_news : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override { return child == m_news ? 0 : -1; }

private:
    QAccessibleInterface *m_news;
    QAccessible::Id m_newsId;
};

// The answer button as a toggle: checked while the answer is shown. Its
// look stays a plain button's; only a screen reader hears the state. A
// check box to a reader: Orca 43 says and brailles no state of a button,
// and Qt 6.4 has no toggle button on the accessibility bus.
class AccessibleAnswerButton : public QAccessibleWidget
{
public:
    explicit AccessibleAnswerButton(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::CheckBox)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        const GameWindow *window = gameWindowOf(button());
        s.checked = window && window->game().answerShown();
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

// Each of the game's widgets by its type: a renamed class keeps its
// interface, or fails to compile.
QAccessibleInterface *accessibleFactory(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<GameWindow *>(object))
        return new AccessibleGameWindow(window);
    if (auto *cursor = qobject_cast<BoxCursor *>(object))
        return new AccessibleBoxGroup(cursor);
    if (auto *box = qobject_cast<PictureBox *>(object))
        return new AccessiblePictureBox(box);
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AccessibleAnnouncer(announcer);
    if (auto *bar = qobject_cast<NewsBar *>(object))
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    if (auto *button = qobject_cast<AnswerButton *>(object))
        return new AccessibleAnswerButton(button);
    if (auto *label = qobject_cast<Label *>(object); label && isCaption(label))
        return new AccessibleCaption(label);
    if (auto *box = qobject_cast<TextBox *>(object))
        return new AccessibleTextBox(box);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = (QAccessible::installFactory(accessibleFactory), true);
    Q_UNUSED(installed);
}
