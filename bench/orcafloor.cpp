// The plainest window a screen reader walks as it walks the game's board:
// 81 focusable boxes where the game's cells lie, each with the role the
// game gives its cells and named as the game names them once puzzle 2 is
// laid out, the arrow keys and Home / End moving the keyboard focus between
// them, and nothing else. bench/orca-latency hears a move in it beside a move on the
// game's board: the game cannot be heard sooner than this. Built a second
// time as torvenka-orca-floor-frame, whose window is a frame to a reader, as
// the game's is (Orca reads a frame's title on its command, and checks the
// frame on every focus change), where a plain QWidget window is a filler;
// its cells lie in one plain box inside the frame, as the game's board.

#include "game/game.h"
#include "speech/spokennames.h"
#include "keys/gridcursor.h"
#include "window/windowlayout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int CellCount = Game::CellCount;

class FloorCell : public QWidget
{
public:
    FloorCell(QWidget *window, int index, std::array<FloorCell *, CellCount> &all)
        : QWidget(window)
        , m_index(index)
        , m_all(all)
    {
        setFocusPolicy(Qt::StrongFocus);
        setGeometry(WindowLayout::cellPlace(index));
    }

protected:
    // The game's own cursor rules: arrows stop at the edges, Home and End
    // go to the ends of the row.
    void keyPressEvent(QKeyEvent *event) override
    {
        GridCursor cursor(CellCount, PuzzleBook::GridSide);
        cursor.moveTo(m_index);
        const std::optional<Keys::Given> given =
            Keys::commandOf(Keys::Area::Board, Qt::Key(event->key()), event->modifiers());
        if (!given || cursor.step(given->command).kind == GridCursor::Step::Kind::NotAMove) {
            QWidget::keyPressEvent(event);
            return;
        }
        m_all[cursor.current()]->setFocus(Qt::OtherFocusReason);
    }
    // Tab stays on the board, as the keys the bench sends stay in the game.
    bool focusNextPrevChild(bool) override { return false; }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), hasFocus() ? Qt::black : Qt::white);
    }
    void focusInEvent(QFocusEvent *) override { update(); }
    void focusOutEvent(QFocusEvent *) override { update(); }

private:
    int m_index;
    std::array<FloorCell *, CellCount> &m_all;
};

QWidget *theWindow = nullptr;

QAccessibleInterface *cellsAsTheGamesCells(const QString &, QObject *object)
{
    // The cells' role in screenreader/accessibleinterfaces.cpp.
    if (auto *cell = dynamic_cast<FloorCell *>(object))
        return new QAccessibleWidget(cell, QAccessible::MenuItem);
#ifdef TORVENKA_FLOOR_FRAME
    if (object && object == theWindow)
        return new QAccessibleWidget(theWindow, QAccessible::Window);
#endif
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QAccessible::installFactory(cellsAsTheGamesCells);
    // The game's title, so the bench finds this window as it finds the game's.
    QWidget window;
    theWindow = &window;
    window.setWindowTitle(WindowLayout::WindowCaption);
    window.setFixedSize(WindowLayout::windowPlace().size());
    Game game;
    game.setUp(u"2"_s);
    QWidget *board = &window;
#ifdef TORVENKA_FLOOR_FRAME
    // A frame's children are walked on every move (Orca counts the dialogs
    // among them): the cells lie in one plain box, as the game's lie in its
    // board, and not all 81 beside each other in the frame.
    board = new QWidget(&window);
    board->setGeometry(window.rect());
#endif
    std::array<FloorCell *, CellCount> cells{};
    for (int k = 0; k < CellCount; ++k) {
        cells[k] = new FloorCell(board, k, cells);
        cells[k]->setAccessibleName(SpokenNames::cell(game, k));
    }
    cells[0]->setFocus();
    window.show();
    return app.exec();
}
