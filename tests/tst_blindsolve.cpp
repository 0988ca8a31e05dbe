// A player who cannot see the board solves both puzzles knowing only what
// the screen reader says: the news, and the name of each box the keyboard
// reaches. It never looks at the board or the solution. It reads the board
// once, solves it in its head by plain elimination (a cell with one symbol
// left, a symbol with one place left in a row, column or block), then
// places every symbol. Played twice: with the review keys (R reads a row,
// N goes to the next empty cell) and walking cell by cell with the arrows;
// the number of keys each took is printed.

#include "readerfixture.h"
#include "speech/vocabulary.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

constexpr int Side = PuzzleBook::GridSide;
constexpr int Empty = 0, Unknown = -1;
using Board = std::array<int, PuzzleBook::CellCount>;

// Where the listener got lost: the game stops there and its row fails,
// saying why, while the other puzzle's row still runs.
struct Lost {
    QString why;
};

[[noreturn]] void getLost(const QString &why)
{
    throw Lost{why};
}

// The game heard through a screen reader, keys counted.
class Listener
{
public:
    explicit Listener(ReaderFixture &w)
        : w(w)
    {
    }

    // Presses the keys; returns what the reader said: the name of the box
    // the focus moved to, then the news.
    QStringList press(const QString &keys)
    {
        QStringList heard;
        for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
            w.press(key);
            ++keyCount;
            const QStringList news = w.takeNews();
            if (QAccessibleInterface *focus = readersFocus(); focus && focus->object() != lastFocus) {
                lastFocus = focus->object();
                heard << focus->text(QAccessible::Name);
            }
            heard << news;
        }
        said << heard;
        return heard;
    }

    int keyCount = 0;
    QStringList said; // every text of the game, in order

private:
    static QAccessibleInterface *readersFocus()
    {
        QAccessibleInterface *focus = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QAccessibleInterface *child = focus ? focus->focusChild() : nullptr;
        return child ? child : focus;
    }

    ReaderFixture &w;
    QObject *lastFocus = nullptr;
};

// Where a player expects a cursor key to take the cursor on the board.
int cellAfter(int cell, const QString &key)
{
    const int row = PuzzleBook::rowOf(cell), col = PuzzleBook::colOf(cell);
    if (key == u"Right"_s)
        return PuzzleBook::indexOf(row, std::min(col + 1, Side - 1));
    if (key == u"Left"_s)
        return PuzzleBook::indexOf(row, std::max(col - 1, 0));
    if (key == u"Down"_s)
        return PuzzleBook::indexOf(std::min(row + 1, Side - 1), col);
    if (key == u"Up"_s)
        return PuzzleBook::indexOf(std::max(row - 1, 0), col);
    if (key == u"Home"_s)
        return PuzzleBook::indexOf(row, 0);
    if (key == u"End"_s)
        return PuzzleBook::indexOf(row, Side - 1);
    getLost(u"no cursor key: %1"_s.arg(key));
}

// What the player knows: which digit picks each spoken symbol, the board
// as heard, and where the cursor is.
struct Knowledge {
    QHash<QString, int> digits; // "暑 あつ" -> 1
    Board board;
    int cursor = 0;
    int picked = 0;

    Knowledge() { board.fill(Unknown); }

    // "1ぎょう 2れつ 彼 ひ" or "1ぎょう 2れつ くうらん": the cell and what it holds.
    // The player knows the game's words: the places, the empty word and the
    // joiners are the vocabulary's.
    void hearCell(const QString &name)
    {
        for (int cell = 0; cell < PuzzleBook::CellCount; ++cell) {
            const QString place = SpokenNews::place(cell) + Vocabulary::Gap;
            if (name.startsWith(place)) {
                cursor = cell;
                board[cursor] = symbolNamed(name.mid(place.size()));
                return;
            }
        }
        getLost(u"heard \"%1\" where a cell's name was expected"_s.arg(name));
    }

    // "3ぎょうめ　くうらん、彼 ひ、くうらん 3つ、…": a row, runs of empty cells counted.
    void hearRow(int row, const QString &text)
    {
        int col = 0;
        for (const QString &item : text.section(Vocabulary::Pause, 1).split(Vocabulary::ListSeparator)) {
            int run = 1;
            for (int count = 2; count <= Side; ++count)
                if (item == Vocabulary::inARow({SpokenNews::emptyWord(), Vocabulary::said(Vocabulary::Pieces, count)}))
                    run = count;
            for (int i = 0; i < run; ++i)
                board[PuzzleBook::indexOf(row, col++)] = symbolNamed(run > 1 ? SpokenNews::emptyWord() : item);
        }
        if (col != Side)
            getLost(u"row %1 was heard as %2 cells: \"%3\""_s.arg(row + 1).arg(col).arg(text));
    }

    int symbolNamed(const QString &name) const
    {
        if (name == SpokenNews::emptyWord())
            return Empty;
        if (!digits.contains(name))
            getLost(u"never heard of %1"_s.arg(name));
        return digits.value(name);
    }
};

// The candidates of a cell: the symbols none of its row, column and block
// holds.
QList<int> candidates(const Board &board, int cell)
{
    bool taken[PuzzleBook::SymbolCount + 1] = {};
    for (PuzzleBook::Unit unit : {PuzzleBook::Unit::Row, PuzzleBook::Unit::Column, PuzzleBook::Unit::Block})
        for (int k : PuzzleBook::cellsOf(unit, PuzzleBook::unitOf(unit, cell)))
            taken[board[k]] = true;
    QList<int> left;
    for (int symbol = 1; symbol <= PuzzleBook::SymbolCount; ++symbol)
        if (!taken[symbol])
            left << symbol;
    return left;
}

// Plain elimination, in the head: a cell with one candidate, or a symbol
// with one place in a row, column or block, until nothing more follows.
Board solvedInTheHead(Board board)
{
    for (bool progress = true; progress;) {
        progress = false;
        for (int cell = 0; cell < PuzzleBook::CellCount; ++cell)
            if (board[cell] == Empty && candidates(board, cell).size() == 1)
                board[cell] = candidates(board, cell).first(), progress = true;
        for (PuzzleBook::Unit unit : {PuzzleBook::Unit::Row, PuzzleBook::Unit::Column, PuzzleBook::Unit::Block})
            for (int n = 0; n < Side; ++n)
                for (int symbol = 1; symbol <= PuzzleBook::SymbolCount; ++symbol) {
                    QList<int> places;
                    for (int k : PuzzleBook::cellsOf(unit, n))
                        if (board[k] == Empty && candidates(board, k).contains(symbol))
                            places << k;
                    if (places.size() == 1)
                        board[places.first()] = symbol, progress = true;
                }
    }
    return board;
}

// The arrows, Home and End that take the cursor from one cell to another.
QString walk(int from, int to)
{
    const int rows = PuzzleBook::rowOf(to) - PuzzleBook::rowOf(from);
    const int fromCol = PuzzleBook::colOf(from), toCol = PuzzleBook::colOf(to);
    QStringList keys;
    for (int i = 0; i < std::abs(rows); ++i)
        keys << (rows > 0 ? u"Down"_s : u"Up"_s);
    const auto repeated = [](const QString &key, int times) { return QStringList(times, key); };
    const QStringList direct = repeated(toCol > fromCol ? u"Right"_s : u"Left"_s, std::abs(toCol - fromCol));
    const QStringList viaHome = QStringList{u"Home"_s} + repeated(u"Right"_s, toCol);
    const QStringList viaEnd = QStringList{u"End"_s} + repeated(u"Left"_s, Side - 1 - toCol);
    for (const QStringList &way : {viaHome, viaEnd})
        if (way.size() < direct.size())
            return (keys + way).join(u' ');
    return (keys + direct).join(u' ');
}

enum class Way { ReviewKeys, CellByCell };

// With TORVENKA_HEARD_DIR set, keeps what a game said, a text a line, for
// bench/heard-time to say with a real voice: how long a game takes to hear.
void keepWhatWasSaid(int puzzle, Way way, const QStringList &said)
{
    const QString dir = qEnvironmentVariable("TORVENKA_HEARD_DIR");
    if (dir.isEmpty())
        return;
    QFile file(u"%1/puzzle%2-%3.txt"_s.arg(dir).arg(puzzle).arg(way == Way::ReviewKeys ? u"review-keys"_s
                                                                                         : u"cell-by-cell"_s));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        getLost(u"cannot write %1"_s.arg(file.fileName()));
    for (const QString &text : said) {
        if (text.contains(u'\n'))
            getLost(u"a text said over two lines: %1"_s.arg(text));
        file.write(text.toUtf8() + '\n');
    }
}

// Plays a whole game the one way or the other; returns the keys pressed.
int solveByEar(int puzzle, Way way)
{
    ReaderFixture w;
    Listener reader(w);
    Knowledge known;
    // Each cursor key, one at a time: a key that takes the cursor elsewhere
    // than a player expects stops the game at once, named, rather than
    // leave the listener lost on the board.
    const auto move = [&](const QString &keys) {
        for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
            const int from = known.cursor, expected = cellAfter(from, key);
            const QString heard = reader.press(key).value(0);
            known.hearCell(heard);
            if (known.cursor != expected)
                getLost(u"%1 from row %2, column %3 said \"%4\", not row %5, column %6"_s.arg(key)
                            .arg(PuzzleBook::rowOf(from) + 1)
                            .arg(PuzzleBook::colOf(from) + 1)
                            .arg(heard)
                            .arg(PuzzleBook::rowOf(expected) + 1)
                            .arg(PuzzleBook::colOf(expected) + 1));
        }
    };

    reader.press(puzzle == 1 ? u"Return"_s : u"Backspace 2 Return"_s);
    // The palette, box by box: which digit picks which symbol.
    QStringList heard = reader.press(u"Shift+Tab Shift+Tab"_s);
    for (int box = 0; box < PuzzleBook::SymbolCount; ++box) {
        if (box > 0)
            heard = reader.press(u"Right"_s);
        const QString name = heard.value(heard.size() - 1); // passing the board on the way
        known.digits.insert(name.section(u' ', 1), name.section(u' ', 0, 0).toInt());
    }
    known.hearCell(reader.press(u"Tab"_s).value(0)); // the board, its top left cell

    // Reading the board.
    if (way == Way::ReviewKeys) {
        for (int row = 0; row < Side; ++row) {
            if (row > 0)
                move(u"Down"_s);
            known.hearRow(row, reader.press(u"R"_s).value(0));
        }
    } else {
        // Along each row and back along the next, hearing every cell.
        for (int row = 0; row < Side; ++row) {
            for (int step = 0; step < Side - 1; ++step)
                move(row % 2 == 0 ? u"Right"_s : u"Left"_s);
            if (row < Side - 1)
                move(u"Down"_s);
        }
    }
    if (std::count(known.board.begin(), known.board.end(), Unknown) != 0)
        getLost(u"the board was not heard whole"_s);
    const Board solved = solvedInTheHead(known.board);
    if (std::count(solved.begin(), solved.end(), Empty) != 0)
        getLost(u"plain elimination does not solve the board heard"_s);

    // Placing: each empty cell in reading order from the cursor.
    bool won = false;
    for (int placements = 0; !won; ++placements) {
        if (placements == PuzzleBook::CellCount)
            getLost(u"not solved after a placement on every cell"_s);
        int target = -1;
        for (int i = 1; i <= PuzzleBook::CellCount && target < 0; ++i)
            if (known.board[(known.cursor + i) % PuzzleBook::CellCount] == Empty)
                target = (known.cursor + i) % PuzzleBook::CellCount;
        if (target < 0)
            getLost(u"no empty cell is left to place on, and no win was heard"_s);
        if (way == Way::ReviewKeys) {
            const QString heard = reader.press(u"N"_s).value(0);
            known.hearCell(heard);
            if (known.cursor != target)
                getLost(u"N said \"%1\", not the next empty cell, row %2, column %3"_s.arg(heard)
                            .arg(PuzzleBook::rowOf(target) + 1)
                            .arg(PuzzleBook::colOf(target) + 1));
        } else if (target != known.cursor) {
            move(walk(known.cursor, target));
        }
        const int symbol = solved[target];
        if (known.picked != symbol) {
            reader.press(QString::number(symbol));
            known.picked = symbol;
        }
        // News of one key comes as one utterance: the cell, then any end.
        const QStringList news = reader.press(u"Space"_s).value(0).split(Vocabulary::Pause);
        known.hearCell(news.value(0));
        won = news.size() > 1 && news.at(1).startsWith(Vocabulary::SolvedMessage.section(u"%1"_s, 0, 0));
    }
    // Only the verdict looks at the window.
    if (w.game.messageShown() != Game::Message::Solved || w.game.mistakes() != 0)
        getLost(u"not solved cleanly: %1 mistakes, the message \"%2\""_s.arg(w.game.mistakes()).arg(w.game.message()));
    keepWhatWasSaid(puzzle, way, reader.said);
    return reader.keyCount;
}

} // namespace

class BlindSolveTest : public QObject
{
    Q_OBJECT
private slots:
    void solvesByEar_data();
    void solvesByEar();
    void cleanup();
};

void BlindSolveTest::solvesByEar_data()
{
    QTest::addColumn<int>("puzzle");
    QTest::newRow("puzzle 1") << 1;
    QTest::newRow("puzzle 2") << 2;
}

void BlindSolveTest::solvesByEar()
{
    QFETCH(int, puzzle);
    int withReviewKeys = 0, cellByCell = 0;
    for (const auto &[way, keys, name] : {std::tuple{Way::ReviewKeys, &withReviewKeys, "with the review keys"},
                                          std::tuple{Way::CellByCell, &cellByCell, "walking cell by cell"}}) {
        try {
            *keys = solveByEar(puzzle, way);
        } catch (const Lost &lost) {
            QFAIL(qPrintable(u"puzzle %1, %2: %3"_s.arg(puzzle).arg(QLatin1StringView(name), lost.why)));
        }
    }
    qInfo("puzzle %d solved by ear: %d keys with the review keys, %d walking cell by cell", puzzle,
          withReviewKeys, cellByCell);
    QVERIFY2(withReviewKeys < cellByCell, "the review keys should save keys");
}

void BlindSolveTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(BlindSolveTest)
#include "tst_blindsolve.moc"
