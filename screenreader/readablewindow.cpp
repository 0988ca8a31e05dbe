#include "screenreader/readablewindow.h"

#include "screenreader/accessibleinterfaces.h"
#include "screenreader/announcer.h"
#include "screenreader/windowreturn.h"
#include "speech/boardreview.h"
#include "speech/spokennames.h"
#include "speech/spokennews.h"
#include "window/gamewindow.h"

#include <QAccessible>

#include <memory>

using SpokenNames::Caption;
using SpokenNames::Control;
using WindowLayout::LabelName;

namespace {

// The caption a label of the layout shows; none for the message, which
// changes.
std::optional<Caption> captionOf(LabelName label)
{
    switch (label) {
    case LabelName::PuzzleNumber: return Caption::PuzzleNumber;
    case LabelName::Palette: return Caption::Palette;
    case LabelName::Mistakes: return Caption::Mistakes;
    case LabelName::Swatch: return Caption::Swatch;
    case LabelName::Rules: return Caption::Rules;
    case LabelName::Time: return Caption::Time;
    case LabelName::Corner: return Caption::Corner;
    case LabelName::Title: return Caption::Title;
    case LabelName::Book: return Caption::Book;
    case LabelName::Contact: return Caption::Contact;
    case LabelName::Feedback: return Caption::Feedback;
    case LabelName::Terms: return Caption::Terms;
    case LabelName::Message: break;
    }
    return std::nullopt;
}

// The captions keep their kanji on screen and are read in their spoken
// form; the message label is read as SpokenNews words it, in kana with
// ASCII digits, whenever the game rewrites it.
void nameTexts(GameWindow &w)
{
    for (const WindowLayout::LabelRow &row : WindowLayout::labelRows())
        if (const std::optional<Caption> caption = captionOf(row.control))
            if (const std::optional<QString> spoken = SpokenNames::caption(*caption))
                w.label(row.control)->setAccessibleName(*spoken);
    const auto nameMessage = [&w] { w.messageLabel->setAccessibleName(SpokenNews::message(w.game())); };
    nameMessage();
    QObject::connect(w.messageLabel, &Label::captionChanged, w.messageLabel, nameMessage);
}

// Only while a screen reader listens: a player without one pays nothing.
void tellNameChanged(QObject *object)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// A box's name follows what it and whatever lies in front of it show.
void renameOnChangeOf(PictureBox *changing, PictureBox *named)
{
    QObject::connect(changing, &PictureBox::faceChanged, named, [named] { tellNameChanged(named); });
}

void nameControls(GameWindow &w)
{
    w.puzzleNumberBox->setAccessibleName(SpokenNames::control(Control::PuzzleNumberBox));
    w.mistakesBox->setAccessibleName(SpokenNames::control(Control::MistakesBox));
    w.timeBox->setAccessibleName(SpokenNames::control(Control::TimeBox));
    w.stepUpButton->setAccessibleName(SpokenNames::control(Control::StepUpButton));
    w.stepDownButton->setAccessibleName(SpokenNames::control(Control::StepDownButton));
    w.setUpButton->setAccessibleName(SpokenNames::control(Control::SetUpButton));
    w.answerButton->setAccessibleName(SpokenNames::control(Control::AnswerButton));
    w.boardCursor->setAccessibleName(SpokenNames::control(Control::Board));
    w.paletteCursor->setAccessibleName(SpokenNames::control(Control::Palette));

    for (int k = 0; k < GameWindow::CellCount; ++k) {
        renameOnChangeOf(w.cells[k], w.cells[k]);
        renameOnChangeOf(w.answerOverlays[k], w.cells[k]);
    }
    for (PictureBox *box : w.palette)
        renameOnChangeOf(box, box);
    renameOnChangeOf(w.swatch, w.swatch);
}

// The answer button's checked state follows the answer view, which the
// button and a set-up (hiding the answer) change. Both connections share
// what was last told: each with its own, the button's showing the answer
// was never told after a set-up had hidden it.
void followAnswerView(GameWindow &w)
{
    const auto follow = [&w, shown = std::make_shared<bool>(w.game().answerShown())] {
        if (w.game().answerShown() == *shown)
            return;
        *shown = w.game().answerShown();
        if (!QAccessible::isActive())
            return;
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(w.answerButton, checked);
        QAccessible::updateAccessibility(&event);
    };
    QObject::connect(&w, &GameWindow::answerToggled, w.answerButton, follow);
    QObject::connect(&w, &GameWindow::setUpDone, w.answerButton, follow);
}

// Tells the announcer what each of the player's moves brought about, as the
// window reports it once it has drawn the move.
void tellNews(GameWindow &w, Announcer *announcer)
{
    const Game &game = w.game();
    const auto tell = [announcer](const QString &news) { announcer->announce(news); };
    QObject::connect(&w, &GameWindow::cellPlayed, announcer, [&game, tell](int cell, Game::Outcomes outcome) {
        tell(SpokenNews::cellPlayed(game, cell, outcome));
    });
    QObject::connect(&w, &GameWindow::picked, announcer, [&game, tell] { tell(SpokenNews::pick(game)); });
    QObject::connect(&w, &GameWindow::setUpDone, announcer, [&game, tell] { tell(SpokenNews::setUp(game)); });
    QObject::connect(&w, &GameWindow::numberStepped, announcer,
                     [tell](double number) { tell(SpokenNews::puzzleNumber(number)); });
    QObject::connect(&w, &GameWindow::answerToggled, announcer,
                     [&game, tell] { tell(SpokenNews::answerShown(game)); });
    for (const BoxCursor *cursor : {w.boardCursor, w.paletteCursor}) {
        QObject::connect(cursor, &BoxCursor::timeAsked, announcer, [&game, tell] { tell(SpokenNews::time(game)); });
        QObject::connect(cursor, &BoxCursor::edgeReached, announcer,
                         [tell](Qt::Edge edge) { tell(SpokenNews::edge(edge)); });
    }
    QObject::connect(&w, &GameWindow::reviewKeyPressed, announcer,
                     [&w, tell](Keys::Command command) {
                         if (BoardReview::isReviewKey(command))
                             tell(BoardReview::spoken(w.game(), w.boardCursor->current(), command));
                     });
}

bool isTextChange(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged: return true;
    default: return false;
    }
}

// The handler this one stands in front of, or none for Qt's own.
QAccessible::UpdateHandler handlerBehind = nullptr;

// Qt's own handling offers no public call: it runs only while no handler
// is installed, so the chain steps aside for the one event and comes back
// as it was, with whatever stands in front of this handler.
void qtsOwnHandling(QAccessibleEvent *event)
{
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

void passAllButClockRewrites(QAccessibleEvent *event)
{
    if (!reachesScreenReaders(event))
        return;
    if (handlerBehind)
        handlerBehind(event);
    else
        qtsOwnHandling(event);
}

} // namespace

bool reachesScreenReaders(const QAccessibleEvent *event)
{
    if (!isTextChange(event->type()))
        return true;
    const auto *box = qobject_cast<const QWidget *>(event->object());
    const auto *window = box ? qobject_cast<const GameWindow *>(box->window()) : nullptr;
    return !window || box != window->timeBox || box->hasFocus();
}

void makeReadableByScreenReaders(GameWindow &window)
{
    installAccessibleInterfaces();
    // Once, in front of whichever handler was there.
    static const QAccessible::UpdateHandler behind = QAccessible::installUpdateHandler(passAllButClockRewrites);
    handlerBehind = behind;
    nameControls(window);
    nameTexts(window);
    followAnswerView(window);
    tellNews(window, new Announcer(&window));
    sayTheBoxOnReturn(window);
}
