// A random game: everything a player can do with the mouse, in any order,
// and after every single event the window must draw exactly the game it
// holds. A few fixed seeds run every time; TORVENKA_SEED=<seed> replays a
// failure (or tries a new seed).

#include "playfixture.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

constexpr int EventCount = 5'000;

const QStringList NumberBoxTexts{
    u"1"_s, u"2"_s, u"1.0"_s, u"02"_s, u" 2 "_s, u"２"_s, u"１"_s, u"3"_s, u"0.5"_s, u"99.5"_s,
    u"100"_s, u"150"_s, u"-0"_s, u"-7"_s, u"1e0"_s, u"2e0"_s, u"1e999"_s, u"abc"_s, u""_s,
    u"   "_s, u"nan"_s, u"1,0"_s, u"\u3000２\u3000"_s, u"ー１"_s, u"1 2"_s};

class RandomPlayer
{
public:
    explicit RandomPlayer(quint32 seed)
        : random(seed)
    {
    }

    // Plays one event and returns what it was, for the failure message.
    QString play()
    {
        const int roll = random.bounded(1000);
        if (roll < 600)
            return clickCell();
        if (roll < 700)
            return pickSymbol();
        if (roll < 730)
            return pressPaletteReleaseElsewhere();
        if (roll < 735)
            return setUp();
        if (roll < 750)
            return toggleAnswer();
        if (roll < 850)
            return step();
        return tick();
    }

    // Where the window does not draw the game it holds, or nothing.
    QString misdrawn() const
    {
        const GameWindow &f = w.window;
        const Game &game = w.game;
        const QColor emptyCell = game.puzzleLaidOut() ? Colours::EmptyCell : Colours::UntouchedBox;
        for (int k = 0; k < GameWindow::CellCount; ++k) {
            if (const QString wrong = compare(f.cells[k]->face(), game.symbolAt(k), emptyCell); !wrong.isEmpty())
                return u"cell %1: %2"_s.arg(k).arg(wrong);
            if (f.answerOverlays[k]->visible() != game.answerShown())
                return u"overlay %1 is %2"_s.arg(k).arg(game.answerShown() ? u"hidden"_s : u"shown"_s);
            if (const QString wrong = compare(f.answerOverlays[k]->face(), game.answerAt(k), Colours::UntouchedBox);
                !wrong.isEmpty())
                return u"overlay %1: %2"_s.arg(k).arg(wrong);
        }
        const QColor lines = game.puzzleLaidOut() ? Colours::PaleBlue : Colours::UntouchedBox;
        for (int k = 0; k < GameWindow::BlockLineCount; ++k)
            if (f.verticalBlockLines[k]->background() != lines || f.horizontalBlockLines[k]->background() != lines)
                return u"block lines %1 not %2"_s.arg(k).arg(lines.name());
        for (int k = 0; k < GameWindow::SymbolCount; ++k)
            if (const QString wrong = compare(f.palette[k]->face(), game.paletteSymbol(k), {}); !wrong.isEmpty())
                return u"palette box %1: %2"_s.arg(k).arg(wrong);
        if (const QString wrong = compare(f.swatch->face(), game.picked(), Colours::PaleBlue); !wrong.isEmpty())
            return u"swatch: "_s + wrong;
        const std::pair<QString, QString> texts[] = {
            {f.messageLabel->text(), game.message()},
            {f.mistakesBox->text(), game.mistakesBox().text},
            {f.timeBox->text(), game.timeBox().text},
        };
        for (const auto &[shown, held] : texts)
            if (shown != held)
                return u"'%1' is shown for '%2'"_s.arg(shown, held);
        if (f.clock->isRunning() != game.clockRunning())
            return game.clockRunning() ? u"the clock stands still"_s : u"the clock runs on"_s;
        return {};
    }

    int wins = 0;
    int losses = 0;

private:
    // A symbol is drawn in its palette colour with its puzzle's picture; no
    // symbol as the bare `without` colour.
    QString compare(const Face &shown, const std::optional<Game::Symbol> &symbol, const QColor &without) const
    {
        Face expected{without, {}};
        if (symbol) {
            const auto &store = symbol->set == PuzzleBook::SymbolSet::Puzzle1 ? w.window.puzzle1Symbols
                                                                              : w.window.puzzle2Symbols;
            expected = {Colours::Symbols[symbol->number - 1], store[symbol->number - 1]->picture()};
        }
        if (shown == expected)
            return {};
        return u"shows %1, not %2"_s.arg(describe(shown), describe(expected));
    }

    QString clickCell()
    {
        int cell = random.bounded(GameWindow::CellCount);
        // Mostly the player aims at an empty cell and knows its symbol, so
        // that games get won as well as lost.
        for (int tries = 0; tries < 8 && !w.game.isEmpty(cell); ++tries)
            cell = random.bounded(GameWindow::CellCount);
        if (const auto answer = w.game.answerAt(cell); answer && random.bounded(10) < 9)
            w.pick(answer->number);
        const Game::Message before = w.game.messageShown();
        w.clickCell(cell);
        const Game::Message after = w.game.messageShown();
        if (after != before && after == Game::Message::Solved)
            ++wins;
        if (after != before && after == Game::Message::Lost)
            ++losses;
        return u"click cell %1"_s.arg(cell);
    }

    // One of the nine palette boxes, or (as 9) the swatch beside them.
    PictureBox *paletteBoxOrSwatch(int box) const
    {
        return box == GameWindow::SymbolCount ? w.window.swatch : w.window.palette[box];
    }

    QString pickSymbol()
    {
        const int box = random.bounded(GameWindow::SymbolCount + 1);
        w.click(paletteBoxOrSwatch(box));
        return u"click palette box %1"_s.arg(box);
    }

    QString pressPaletteReleaseElsewhere()
    {
        const int box = random.bounded(GameWindow::SymbolCount + 1);
        const QPoint elsewhere(random.bounded(w.window.width()), random.bounded(w.window.height()));
        QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, w.centreOf(paletteBoxOrSwatch(box)));
        QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, elsewhere);
        return u"press palette box %1, release at %2,%3"_s.arg(box).arg(elsewhere.x()).arg(elsewhere.y());
    }

    QString setUp()
    {
        const QString text = NumberBoxTexts[random.bounded(NumberBoxTexts.size())];
        w.setUp(text);
        return u"set up with '%1'"_s.arg(text);
    }

    QString toggleAnswer()
    {
        w.click(w.window.answerButton);
        return u"answer button"_s;
    }

    QString step()
    {
        if (random.bounded(10) == 0) { // now and then the player types a number
            const QString text = NumberBoxTexts[random.bounded(NumberBoxTexts.size())];
            w.type(text);
            return u"type '%1'"_s.arg(text);
        }
        const bool up = random.bounded(2) == 0;
        w.click(up ? w.window.stepUpButton : w.window.stepDownButton);
        return up ? u"▲"_s : u"▼"_s;
    }

    QString tick()
    {
        w.tick(random.bounded(1, 400));
        return u"clock ticks"_s;
    }

    QRandomGenerator random;
    PlayFixture w;
};

} // namespace

class RandomPlayTest : public QObject
{
    Q_OBJECT
private slots:
    void windowDrawsTheGameThroughoutARandomGame_data();
    void windowDrawsTheGameThroughoutARandomGame();
};

void RandomPlayTest::windowDrawsTheGameThroughoutARandomGame_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("fixed");
    if (qEnvironmentVariableIsSet("TORVENKA_SEED")) {
        QTest::newRow("the game of the seed in TORVENKA_SEED")
            << quint32(qEnvironmentVariable("TORVENKA_SEED").toUInt()) << false;
        return;
    }
    // Seeds whose games are each won and lost at least once.
    for (const quint32 seed : {1u, 2u, 3u})
        QTest::addRow("the game of seed %u", seed) << seed << true;
}

void RandomPlayTest::windowDrawsTheGameThroughoutARandomGame()
{
    QFETCH(quint32, seed);
    QFETCH(bool, fixed);
    RandomPlayer player(seed);
    for (int event = 0; event < EventCount; ++event) {
        const QString played = player.play();
        const QString wrong = player.misdrawn();
        if (!wrong.isEmpty())
            QFAIL(qPrintable(u"seed %1, event %2 (%3): %4"_s.arg(seed).arg(event).arg(played, wrong)));
    }
    qInfo("seed %u: %d games won, %d lost", seed, player.wins, player.losses);
    // A random game that never reaches the end of a game tests little.
    if (fixed)
        QVERIFY(player.wins > 0 && player.losses > 0);
}

QTEST_MAIN(RandomPlayTest)
#include "tst_randomplay.moc"
