#include "window/gamewindow.h"

#include "window/captionfit.h"
#include "window/eventsound.h"
#include "window/maximizeguard.h"
#include "window/screenfit.h"
#include "window/themesound.h"
#include "window/windowlayout.h"

#include "window/accessibility.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

using namespace Qt::StringLiterals;

using namespace WindowLayout;

namespace {

QString symbolImagePath(PuzzleBook::SymbolSet set, int index)
{
    const int puzzle = set == PuzzleBook::SymbolSet::Puzzle1 ? 1 : 2;
    return QStringLiteral(":/images/symbols/p%1-%2.png").arg(puzzle).arg(index + 1);
}

QColor toQColor(ColourValue colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

using Role = PictureBox::Role;

PictureBox *newPictureBox(QWidget *parent, const QRect &place, Role role = Role::Decoration, int index = -1)
{
    auto *box = new PictureBox(parent, role, index);
    box->setGeometry(place);
    return box;
}

template<std::size_t N>
void placeArray(std::array<PictureBox *, N> &array, QWidget *parent, Twips (*placeOf)(int),
                Role role = Role::Decoration)
{
    for (int i = 0; i < int(N); ++i)
        array[i] = newPictureBox(parent, toPixels(placeOf(i)), role, i);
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
    setWindowIcon(QIcon(readPng(QStringLiteral(TORVENKA_WINDOW_ICON))));
    const QRect window = toPixels(WindowPlace);
    move(window.topLeft());
    setFixedSize(window.size());

    // Created first, so they lie beneath every other control.
    createLabels();
    createPictureBoxes();
    createTextBoxesAndButtons();
    for (const LabelRow &row : labelRows())
        keepCaptionInside(this->*row.control);

    createKeyboardCursors();
    connectKeys();

    clock = new Timer(this);
    clock->setInterval(100);

    m_beeper = [this] { ringBell(); };
    makeReadableByScreenReaders(*this);
}

// The board and the palette each become one stop for the keyboard; Tab goes
// through the window in reading order and passes over the mistakes and time
// boxes, which only the game writes (a click still reaches them). Typing a
// number and Return starts a game, since the number box has the focus.
void GameWindow::createKeyboardCursors()
{
    boardCursor = new BoxCursor(this, {cells.begin(), cells.end()}, PuzzleBook::GridSide);
    paletteCursor = new BoxCursor(this, {palette.begin(), palette.end()}, SymbolCount);
    mistakesBox->setFocusPolicy(Qt::ClickFocus);
    timeBox->setFocusPolicy(Qt::ClickFocus);
    QWidget *const readingOrder[] = {boardCursor, puzzleNumberBox, stepUpButton, stepDownButton,
                                     setUpButton, answerButton, paletteCursor};
    for (std::size_t i = 1; i < std::size(readingOrder); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);
    puzzleNumberBox->setFocus();
}

// A key that stands for a click is a click at the middle of that box, so it
// meets whatever a mouse would meet there: an answer overlay in front of a
// cell takes it just the same.
void GameWindow::clickMiddleOf(const QWidget *box)
{
    const QPoint point = box->mapTo(this, box->rect().center());
    QWidget *target = childAt(point);
    if (!target)
        return;
    const QPointF local = target->mapFrom(this, point);
    const QPointF global = mapToGlobal(QPointF(point));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

GameWindow::~GameWindow() = default;

void GameWindow::createLabels()
{
    for (const LabelRow &row : labelRows()) {
        Label *label = new Label(this);
        label->setGeometry(toPixels(row.place));
        label->setCaption(row.caption);
        label->setAlignment(row.align);
        label->setFont(windowFont(row.font));
        QPalette palette = label->palette();
        if (row.background) {
            palette.setColor(QPalette::Window, toQColor(*row.background));
            label->setAutoFillBackground(true);
        }
        if (row.textColour)
            palette.setColor(QPalette::WindowText, toQColor(*row.textColour));
        label->setPalette(palette);
        this->*row.control = label;
    }
}

void GameWindow::createPictureBoxes()
{
    placeArray(cells, this, cellPlace, Role::Cell);
    for (int k = 0; k < CellCount; ++k) {
        // Each overlay sits at 0, 0 of its cell's inner area, as large as the
        // cell, so it covers (and is clipped to) the whole inner area.
        const QRect overlay(cells[k]->contentsRect().topLeft(), cells[k]->size());
        answerOverlays[k] = newPictureBox(cells[k], overlay);
    }
    placeArray(verticalBlockLines, this, verticalLinePlace);
    placeArray(horizontalBlockLines, this, horizontalLinePlace);

    placeArray(palette, this, palettePlace, Role::PaletteBox);
    swatch = newPictureBox(this, toPixels(SwatchPlace), Role::Swatch);
    placeArray(puzzle1Symbols, this, puzzle1StorePlace);
    placeArray(puzzle2Symbols, this, puzzle2StorePlace);
    for (int k = 0; k < SymbolCount; ++k) {
        puzzle1Symbols[k]->setPicture(loadSymbol(PuzzleBook::SymbolSet::Puzzle1, k));
        puzzle2Symbols[k]->setPicture(loadSymbol(PuzzleBook::SymbolSet::Puzzle2, k));
        palette[k]->setBackColor(PuzzleBook::PaletteColours[k]);
        palette[k]->setPicture(puzzle1Symbols[k]->picture());
    }
    swatch->setBackColor(PaleBlue);

    blankBox = newPictureBox(this, toPixels(BlankStorePlace));
    cover = newPictureBox(this, toPixels(CoverPlace));
    cover->setPicture(loadPicture(u":/images/cover.png"_s));
}

void GameWindow::createTextBoxesAndButtons()
{
    for (const TextBoxRow &row : textBoxRows()) {
        TextBox *box = new TextBox(this);
        box->setGeometry(toPixels(row.place));
        box->setFont(windowFont(row.font));
        box->setText(row.text);
        this->*row.control = box;
    }
    for (const ButtonRow &row : buttonRows()) {
        CommandButton *button = new CommandButton(this);
        button->setGeometry(toPixels(row.place));
        button->setText(row.caption);
        button->setFont(windowFont(row.font));
        if (row.background) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, toQColor(*row.background));
            button->setPalette(palette);
        }
        this->*row.control = button;
    }
}

void GameWindow::connectTo(WindowEvents &events)
{
    m_events = &events;
    for (int i = 0; i < CellCount; ++i)
        connect(cells[i], &PictureBox::click, &events, [&events, i] { events.cellClicked(i); });
    // The swatch only shows the pick: pressing or clicking it does nothing.
    for (int i = 0; i < SymbolCount; ++i) {
        connect(palette[i], &PictureBox::mouseDown, &events, [&events, i] { events.paletteBoxPressed(i); });
        connect(palette[i], &PictureBox::click, &events, [&events, i] { events.paletteBoxClicked(i); });
    }
    connect(setUpButton, &QPushButton::clicked, &events, &WindowEvents::setUpClicked);
    connect(answerButton, &QPushButton::clicked, &events, &WindowEvents::answerClicked);
    connect(stepUpButton, &QPushButton::clicked, &events, &WindowEvents::stepUpClicked);
    connect(stepDownButton, &QPushButton::clicked, &events, &WindowEvents::stepDownClicked);
    connect(clock, &Timer::ticked, &events, &WindowEvents::clockTicked);
}

void GameWindow::connectKeys()
{
    connect(puzzleNumberBox, &QLineEdit::returnPressed, setUpButton, &QAbstractButton::click);
    connect(puzzleNumberBox, &TextBox::upPressed, stepUpButton, &QAbstractButton::click);
    connect(puzzleNumberBox, &TextBox::downPressed, stepDownButton, &QAbstractButton::click);
    connect(boardCursor, &BoxCursor::activated, this, [this](int cell) { clickMiddleOf(cells[cell]); });
    connect(paletteCursor, &BoxCursor::activated, this, [this](int box) { clickMiddleOf(palette[box]); });
    for (const BoxCursor *cursor : {boardCursor, paletteCursor})
        connect(cursor, &BoxCursor::symbolKeyPressed, this, [this](int symbol) { clickMiddleOf(palette[symbol - 1]); });
}

void GameWindow::showEvent(QShowEvent *event)
{
    if (!m_loaded && m_events) {
        m_loaded = true;
        m_events->windowOpened();
    }
    // Installing it again before the first exposure changes nothing.
    if (!m_placed)
        windowHandle()->installEventFilter(this);
    QWidget::showEvent(event);
}

// The window manager frames the window before it first comes on screen, so
// only then is the whole window's size known; and only from then on can the
// player ask for it to be maximized.
bool GameWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        m_placed = true;
        keepOnScreen();
        if (QGuiApplication::platformName().startsWith(u"wayland"_s))
            new MaximizeGuard(*this);
    }
    return QWidget::eventFilter(watched, event);
}

// The first position keeps the rules and the credits at the bottom on
// screen: a window that does not fit there is moved just enough, once; after
// that the player puts it wherever they like.
void GameWindow::keepOnScreen()
{
    const QPoint fitted = fittedTopLeft(frameGeometry(), screen()->availableGeometry());
    if (fitted != frameGeometry().topLeft())
        move(fitted);
}

void GameWindow::beep()
{
    m_beeper();
}

// The sound theme's bell, which desktops play through their sound server;
// where it cannot be heard, the display's own bell (X11 has one, Wayland
// none). Nothing of this is loaded before the first mistake.
void GameWindow::ringBell()
{
    if (!m_bell) {
        auto bell = std::make_shared<ThemeSound>("bell", "Torvenka",
                                                 QGuiApplication::desktopFileName().toStdString());
        m_bell = std::make_unique<EventSound>([bell] { return bell->play(); },
                                              [] { QApplication::beep(); });
    }
    m_bell->play();
}

const std::array<PictureBox *, GameWindow::SymbolCount> &GameWindow::pictureStore(PuzzleBook::SymbolSet set) const
{
    return set == PuzzleBook::SymbolSet::Puzzle1 ? puzzle1Symbols : puzzle2Symbols;
}
