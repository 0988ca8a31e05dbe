#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <span>

// Every key the game binds, in one table: what each gives on the board, on
// the palette and in the number box. The cursors and the number box obey
// it, the board's review keys are answered from it, the spoken help names
// its keys, and a script checks the README's and the manual pages' key
// tables against it, key by key and what each does.
namespace Keys {

enum class Command {
    Left, Right, Up, Down, // one box, stopping at the edges
    RowStart, RowEnd,      // the ends of the row
    Activate,              // a click on the box under the cursor
    Pick,                  // the symbol the digit names
    Time,                  // the time, said
    StepUp, StepDown,      // the number box's ▲ and ▼
    SetUp,                 // 問題セット
    // The board's review keys, each a request BoardReview answers. They
    // stand together, Row to Keys, so that a walk over them is a range.
    Row, Column, Block,                            // read out at once
    MissingInRow, MissingInColumn, MissingInBlock, // what each still lacks
    EmptyCells, Where,
    NextEmpty, PreviousEmpty,
    Keys, // the board's keys, said
};

enum class Area { Board, Palette, NumberBox };

struct Binding {
    Qt::Key key;
    bool shifted;
    std::optional<Command> board;
    std::optional<Command> palette;
    std::optional<Command> numberBox = std::nullopt;
    // A key only the keypad has (Enter): the documentation names the main
    // keys, and the keypad's digits and arrows are those.
    bool keypadOnly = false;
    // Taken with any modifiers held, as a one-line box takes Return.
    bool anyModifiers = false;

    std::optional<Command> in(Area area) const
    {
        return area == Area::Board ? board : area == Area::Palette ? palette : numberBox;
    }
};

std::span<const Binding> bindings();

// What a key gives in an area, with the digit of a Pick: the keypad's keys
// as the main ones, Caps Lock's capitals as the plain letters; none for a
// key with any modifier but Shift (but where the table takes any), or one
// the table does not hold there.
struct Given {
    Command command;
    int digit = 0;
};
std::optional<Given> commandOf(Area area, Qt::Key key, Qt::KeyboardModifiers modifiers);

// A key as the documentation writes it: "Shift+R", "Left", "F1", "3".
QString nameOf(const Binding &binding);

} // namespace Keys
