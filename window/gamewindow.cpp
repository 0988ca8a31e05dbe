#include "window/gamewindow.h"

#include "game/numbers.h"
#include "window/captionfit.h"
#include "window/windowlayout.h"

#include <QIcon>

#include <algorithm>

using namespace Qt::StringLiterals;

using namespace WindowLayout;
using WindowFont::windowFont;

namespace {

QString symbolImagePath(PuzzleBook::SymbolSet set, int index)
{
    const int puzzle = set == PuzzleBook::SymbolSet::Puzzle1 ? 1 : 2;
    return QStringLiteral(":/images/symbols/p%1-%2.png").arg(puzzle).arg(index + 1);
}

using Role = PictureBox::Role;

PictureBox *newPictureBox(QWidget *parent, const QRect &place, Role role = Role::Decoration, int index = -1)
{
    auto *box = new PictureBox(parent, role, index);
    box->setGeometry(place);
    return box;
}

template<std::size_t N>
void placeArray(std::array<PictureBox *, N> &array, QWidget *parent, QRect (*placeOf)(int),
                Role role = Role::Decoration)
{
    for (int i = 0; i < int(N); ++i)
        array[i] = newPictureBox(parent, placeOf(i), role, i);
}

Picture loadSymbol(PuzzleBook::SymbolSet set, int index)
{
    return loadPicture(symbolImagePath(set, index),
                       QString(QChar(PuzzleBook::symbolCharacters(set)[index])));
}

} // namespace

GameWindow::GameWindow()
{
    setWindowTitle(WindowCaption);
    setWindowIcon(QIcon(readPicture(QStringLiteral(TORVENKA_WINDOW_ICON))));
    const QRect window = windowPlace();
    move(window.topLeft());
    setFixedSize(window.size());

    // Created first, so they lie beneath every other control.
    createLabels();
    createPictureBoxes();
    createTextBoxesAndButtons();
    for (const LabelRow &row : labelRows())
        keepCaptionInside(label(row.control));

    createKeyboardCursors();
    clock = new Clock(this);
    connectControls();
    redraw();
}

// The board and the palette each become one stop for the keyboard; Tab goes
// through the window in reading order and passes over the mistakes and time
// boxes, which only the game writes (a click still reaches them). Typing a
// number and Return starts a game, since the number box has the focus.
void GameWindow::createKeyboardCursors()
{
    boardCursor = new BoxCursor(this, {cells.begin(), cells.end()}, PuzzleBook::GridSide, Keys::Area::Board);
    paletteCursor = new BoxCursor(this, {palette.begin(), palette.end()}, SymbolCount, Keys::Area::Palette);
    mistakesBox->setFocusPolicy(Qt::ClickFocus);
    timeBox->setFocusPolicy(Qt::ClickFocus);
    QWidget *const readingOrder[] = {boardCursor, puzzleNumberBox, stepUpButton, stepDownButton,
                                     setUpButton, answerButton, paletteCursor};
    for (std::size_t i = 1; i < std::size(readingOrder); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);
    puzzleNumberBox->setFocus();
}

GameWindow::~GameWindow() = default;

// Where each control the layout's rows make is kept.
TextBox *&GameWindow::textBoxSlot(TextBoxName name)
{
    switch (name) {
    case TextBoxName::PuzzleNumber: return puzzleNumberBox;
    case TextBoxName::Mistakes: return mistakesBox;
    case TextBoxName::Time: break;
    }
    return timeBox;
}

QPushButton *&GameWindow::buttonSlot(ButtonName name)
{
    switch (name) {
    case ButtonName::SetUp: return setUpButton;
    case ButtonName::Answer: return answerButton;
    case ButtonName::StepUp: return stepUpButton;
    case ButtonName::StepDown: break;
    }
    return stepDownButton;
}

Label *&GameWindow::labelSlot(LabelName name)
{
    switch (name) {
    case LabelName::PuzzleNumber: return puzzleNumberLabel;
    case LabelName::Palette: return paletteLabel;
    case LabelName::Message: return messageLabel;
    case LabelName::Mistakes: return mistakesLabel;
    case LabelName::Swatch: return swatchLabel;
    case LabelName::Rules: return rulesLabel;
    case LabelName::Time: return timeLabel;
    case LabelName::Corner: return cornerLabel;
    case LabelName::Title: return titleLabel;
    case LabelName::Book: return bookLabel;
    case LabelName::Contact: return contactLabel;
    case LabelName::Feedback: return feedbackLabel;
    case LabelName::Terms: break;
    }
    return termsLabel;
}

void GameWindow::createLabels()
{
    for (const LabelRow &row : labelRows()) {
        Label *made = new Label(this, row.control == LabelName::Message ? Label::Kind::Message : Label::Kind::Caption);
        made->setGeometry(row.place);
        made->setCaption(row.caption);
        made->setAlignment(row.align);
        made->setFont(windowFont(row.font));
        QPalette colours = made->palette();
        if (row.background) {
            colours.setColor(QPalette::Window, *row.background);
            made->setAutoFillBackground(true);
        }
        if (row.textColour)
            colours.setColor(QPalette::WindowText, *row.textColour);
        made->setPalette(colours);
        labelSlot(row.control) = made;
    }
}

void GameWindow::createPictureBoxes()
{
    placeArray(cells, this, cellPlace, Role::Cell);
    for (int k = 0; k < CellCount; ++k) {
        // Each overlay sits at 0, 0 of its cell's inner area, as large as the
        // cell, so it covers (and is clipped to) the whole inner area. A
        // click on it is a click on its cell, which the game refuses while
        // the answer is shown.
        const QRect overlay(cells[k]->contentsRect().topLeft(), cells[k]->size());
        answerOverlays[k] = newPictureBox(cells[k], overlay);
        answerOverlays[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    placeArray(verticalBlockLines, this, verticalLinePlace);
    placeArray(horizontalBlockLines, this, horizontalLinePlace);

    placeArray(palette, this, palettePlace, Role::PaletteBox);
    swatch = newPictureBox(this, swatchPlace(), Role::Swatch);
    placeArray(puzzle1Symbols, this, puzzle1StorePlace);
    placeArray(puzzle2Symbols, this, puzzle2StorePlace);
    for (int k = 0; k < SymbolCount; ++k) {
        for (const PuzzleBook::SymbolSet set : {PuzzleBook::SymbolSet::Puzzle1, PuzzleBook::SymbolSet::Puzzle2})
            m_symbolPictures[int(set)][k] = loadSymbol(set, k);
        puzzle1Symbols[k]->setFace({Colours::UntouchedBox, pictureOf({k + 1, PuzzleBook::SymbolSet::Puzzle1})});
        puzzle2Symbols[k]->setFace({Colours::UntouchedBox, pictureOf({k + 1, PuzzleBook::SymbolSet::Puzzle2})});
    }

    blankBox = newPictureBox(this, blankStorePlace());
    cover = newPictureBox(this, coverPlace());
    cover->setFace({Colours::UntouchedBox, loadPicture(u":/images/cover.png"_s)});
}

void GameWindow::createTextBoxesAndButtons()
{
    for (const TextBoxRow &row : textBoxRows()) {
        auto *box = new TextBox(this);
        box->setGeometry(row.place);
        box->setFont(windowFont(row.font));
        box->setText(row.text);
        textBoxSlot(row.control) = box;
    }
    for (const ButtonRow &row : buttonRows()) {
        QPushButton *button = row.control == ButtonName::Answer ? new AnswerButton(this) : new QPushButton(this);
        button->setGeometry(row.place);
        button->setText(row.caption);
        button->setFont(windowFont(row.font));
        if (row.background) {
            QPalette colours = button->palette();
            colours.setColor(QPalette::Button, *row.background);
            button->setPalette(colours);
        }
        buttonSlot(row.control) = button;
    }
}

// Each control's events, and each key the cursors and the number box take,
// become the game's moves. A key is the same move as the click it stands
// for: Space on a cell is a click on that cell.
void GameWindow::connectControls()
{
    for (int i = 0; i < CellCount; ++i)
        connect(cells[i], &PictureBox::click, this, [this, i] { cellClicked(i); });
    // The swatch only shows the pick: pressing or clicking it does nothing.
    for (int i = 0; i < SymbolCount; ++i) {
        connect(palette[i], &PictureBox::mouseDown, this, [this, i] { paletteBoxPressed(i); });
        connect(palette[i], &PictureBox::click, this, [this, i] { paletteBoxClicked(i); });
    }
    connect(setUpButton, &QPushButton::clicked, this, &GameWindow::setUpClicked);
    connect(answerButton, &QPushButton::clicked, this, &GameWindow::answerClicked);
    connect(stepUpButton, &QPushButton::clicked, this, &GameWindow::stepUpClicked);
    connect(stepDownButton, &QPushButton::clicked, this, &GameWindow::stepDownClicked);
    connect(clock, &Clock::ticked, this, &GameWindow::clockTicked);

    connect(puzzleNumberBox, &TextBox::commanded, this, [this](Keys::Command command) {
        switch (command) {
        case Keys::Command::StepUp: stepUpClicked(); break;
        case Keys::Command::StepDown: stepDownClicked(); break;
        case Keys::Command::SetUp: setUpClicked(); break;
        default: break;
        }
    });
    connect(boardCursor, &BoxCursor::activated, this, &GameWindow::cellClicked);
    const auto pick = [this](int index) {
        paletteBoxPressed(index);
        paletteBoxClicked(index);
    };
    connect(paletteCursor, &BoxCursor::activated, this, pick);
    for (const BoxCursor *cursor : {boardCursor, paletteCursor})
        connect(cursor, &BoxCursor::symbolKeyPressed, this, [pick](int symbol) { pick(symbol - 1); });
    connect(boardCursor, &BoxCursor::commanded, this, &GameWindow::commandOnBoard);
}

// N and Shift+N move the cursor to the next or previous empty cell, which
// a screen reader then says as after any move; every other review key only
// has something said.
void GameWindow::commandOnBoard(Keys::Command command)
{
    if (command == Keys::Command::NextEmpty || command == Keys::Command::PreviousEmpty) {
        const int step = command == Keys::Command::NextEmpty ? 1 : -1;
        const std::optional<int> cell = m_game.nextEmpty(boardCursor->current(), step);
        if (cell && *cell != boardCursor->current()) {
            boardCursor->moveTo(*cell);
            return;
        }
    }
    emit reviewKeyPressed(command);
}

// ---- the moves ----

void GameWindow::setUpClicked()
{
    m_game.setUp(puzzleNumberBox->text());
    clock->start(); // a fresh second, even when it was running
    redraw();
    emit setUpDone();
}

void GameWindow::answerClicked()
{
    m_game.toggleAnswer();
    redraw();
    emit answerToggled();
}

void GameWindow::stepUpClicked()
{
    showSteppedNumber(Game::steppedUp(puzzleNumberBox->text()));
}

void GameWindow::stepDownClicked()
{
    showSteppedNumber(Game::steppedDown(puzzleNumberBox->text()));
}

void GameWindow::showSteppedNumber(const QString &number)
{
    puzzleNumberBox->setText(number);
    emit numberStepped(readNumber(number).value_or(0));
}

void GameWindow::cellClicked(int cell)
{
    const Game::Outcomes outcome = m_game.place(cell);
    redraw();
    if (outcome & Game::Outcome::Mistake)
        beep();
    if (outcome & Game::Outcome::Solved)
        beep();
    emit cellPlayed(cell, outcome);
}

void GameWindow::paletteBoxPressed(int index)
{
    pressedPaletteBox = index;
}

void GameWindow::paletteBoxClicked(int)
{
    m_game.pick(pressedPaletteBox);
    // Tab into the palette then lands on the symbol picked, wherever it was
    // picked from; on the palette itself the cursor stays where the player
    // left it.
    if (!paletteCursor->hasFocus())
        paletteCursor->moveTo(pressedPaletteBox);
    redraw();
    emit picked();
}

void GameWindow::clockTicked()
{
    m_game.tick();
    redraw();
}

void GameWindow::beep()
{
    if (m_beeper)
        m_beeper();
}

// ---- drawing the game ----

Picture GameWindow::pictureOf(const Game::Symbol &symbol) const
{
    return m_symbolPictures[int(symbol.set)][symbol.number - 1];
}

// A symbol shows its picture over its palette colour; no symbol shows the
// bare `without` colour.
Face GameWindow::faceOf(const std::optional<Game::Symbol> &symbol, const QColor &without) const
{
    if (!symbol)
        return {without, {}};
    return {Colours::Symbols[symbol->number - 1], pictureOf(*symbol)};
}

void GameWindow::redraw()
{
    const bool laidOut = m_game.puzzleLaidOut();
    for (int k = 0; k < CellCount; ++k) {
        cells[k]->setFace(faceOf(m_game.symbolAt(k), laidOut ? Colours::EmptyCell : Colours::UntouchedBox));
        answerOverlays[k]->setFace(faceOf(m_game.answerAt(k), Colours::UntouchedBox));
        answerOverlays[k]->setVisible(m_game.answerShown());
    }
    const QColor lines = laidOut ? Colours::PaleBlue : Colours::UntouchedBox;
    for (int k = 0; k < BlockLineCount; ++k) {
        verticalBlockLines[k]->setFace({lines, {}});
        horizontalBlockLines[k]->setFace({lines, {}});
    }
    for (int k = 0; k < SymbolCount; ++k)
        palette[k]->setFace(faceOf(m_game.paletteSymbol(k), {}));
    swatch->setFace(faceOf(m_game.picked(), Colours::PaleBlue));

    // A write rubs out whatever the player typed into the box since.
    if (m_game.mistakesBox().writes != m_mistakesBoxWrites) {
        m_mistakesBoxWrites = m_game.mistakesBox().writes;
        mistakesBox->setText(m_game.mistakesBox().text);
    }
    if (m_game.timeBox().writes != m_timeBoxWrites) {
        m_timeBoxWrites = m_game.timeBox().writes;
        timeBox->setText(m_game.timeBox().text);
    }
    // Last, so a screen reader tells the message after the new count.
    messageLabel->setCaption(m_game.message());
    if (!m_game.clockRunning())
        clock->stop();
}
