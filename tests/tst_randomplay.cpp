// A long random game: everything a player can do, in any order, with the
// rules checked after every single event. Replay a failure with
// TORVENKA_SEED=<seed printed in the failure>.

#include "playfixture.h"

#include "game/numbers.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

constexpr int EventCount = 100'000;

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
        if (roll < 500)
            return clickCell();
        if (roll < 700)
            return pickSymbol();
        if (roll < 750)
            return pressPaletteReleaseElsewhere();
        if (roll < 765)
            return setUp();
        if (roll < 800)
            return toggleAnswer();
        if (roll < 900)
            return step();
        return tick();
    }

    // Checks every rule a player can see; returns what broke, or nothing.
    QString brokenRule() const
    {
        const GameWindow &f = w.window;
        if (const PuzzleBook::Puzzle *puzzle = PuzzleBook::puzzleNumbered(laidOut)) {
            const auto &store = f.pictureStore(PuzzleBook::symbolSetNumbered(laidOut));
            for (int cell = 0; cell < GameWindow::CellCount; ++cell) {
                const PictureBox *box = f.cells[cell];
                if (box->backColor() == EmptyCellGrey) {
                    if (box->picture())
                        return u"cell %1 is grey but shows a picture"_s.arg(cell);
                    continue;
                }
                const int solution = puzzle->solution[cell] - 1;
                if (box->backColor() != PuzzleBook::PaletteColours[solution]
                    || box->picture() != store[solution]->picture())
                    return u"cell %1 shows a symbol other than its solution"_s.arg(cell);
            }
        }
        if (w.game.mistakesMade() < 0 || w.game.mistakesMade() > Game::MistakeLimit)
            return u"mistake count %1"_s.arg(w.game.mistakesMade());
        if (setUpOnce && f.mistakesBox->text() != plainForm(w.game.mistakesMade()))
            return u"mistakes box '%1' for %2 mistakes"_s.arg(f.mistakesBox->text()).arg(w.game.mistakesMade());
        const QString message = f.messageLabel->text();
        const bool solvedMessage = message.startsWith(u"正解です。時間は"_s) && message.endsWith(u"でした。"_s);
        if (!message.isEmpty() && message != u"お手つきは１０回までです。"_s
            && message != u"お手つきを１０回したのでやり直しです。"_s && !solvedMessage)
            return u"message '%1'"_s.arg(message);
        if (stepperInRange) {
            const std::optional<double> v = readNumber(f.puzzleNumberBox->text());
            if (!v || *v < 1 || *v > 100)
                return u"number box stepped out of range to '%1'"_s.arg(f.puzzleNumberBox->text());
        }
        return {};
    }

    int wins = 0;
    int losses = 0;

private:
    QString clickCell()
    {
        int cell = random.bounded(GameWindow::CellCount);
        // Mostly the player aims at an empty cell and knows its symbol, so
        // that games get won as well as lost.
        for (int tries = 0; tries < 8 && w.window.cells[cell]->backColor() != EmptyCellGrey; ++tries)
            cell = random.bounded(GameWindow::CellCount);
        if (const PuzzleBook::Puzzle *puzzle = PuzzleBook::puzzleNumbered(laidOut);
            puzzle && random.bounded(10) < 9)
            w.pick(puzzle->solution[cell]);
        const QString before = w.window.messageLabel->text();
        w.clickCell(cell);
        const QString after = w.window.messageLabel->text();
        if (after != before && after.startsWith(u"正解"_s))
            ++wins;
        if (after != before && after.contains(u"やり直し"_s))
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
        setUpOnce = true;
        stepperInRange = false;
        if (PuzzleBook::puzzleNumbered(readNumber(text)))
            laidOut = readNumber(text);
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
            stepperInRange = false;
            return u"type '%1'"_s.arg(text);
        }
        const std::optional<double> before = readNumber(w.window.puzzleNumberBox->text());
        const bool up = random.bounded(2) == 0;
        w.click(up ? w.window.stepUpButton : w.window.stepDownButton);
        stepperInRange = stepperInRange || (before && *before >= 1 && *before <= 100);
        return up ? u"▲"_s : u"▼"_s;
    }

    QString tick()
    {
        w.tick(random.bounded(1, 400));
        return u"clock ticks"_s;
    }

    QRandomGenerator random;
    PlayFixture w;
    std::optional<double> laidOut;   // the number of the puzzle on the board
    bool setUpOnce = false;          // the mistakes box has been written
    bool stepperInRange = false;     // stepped from a number within 1 to 100
};

} // namespace

class RandomPlayTest : public QObject
{
    Q_OBJECT
private slots:
    void rulesHoldThroughoutALongRandomGame();
};

void RandomPlayTest::rulesHoldThroughoutALongRandomGame()
{
    const quint32 seed = qEnvironmentVariableIsSet("TORVENKA_SEED")
        ? quint32(qEnvironmentVariableIntValue("TORVENKA_SEED"))
        : QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    RandomPlayer player(seed);
    for (int event = 0; event < EventCount; ++event) {
        const QString played = player.play();
        const QString broken = player.brokenRule();
        if (!broken.isEmpty())
            QFAIL(qPrintable(u"seed %1, event %2 (%3): %4"_s.arg(seed).arg(event).arg(played, broken)));
    }
    qInfo("%d games won, %d lost", player.wins, player.losses);
    // A random game that never reaches the end of a game tests little.
    QVERIFY(player.wins > 0 && player.losses > 0);
}

QTEST_MAIN(RandomPlayTest)
#include "tst_randomplay.moc"
