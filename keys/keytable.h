#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <span>

// Every key the board and the palette take, in one table: what each gives
// on the board and on the palette. The cursors obey it, the board's review
// keys are answered from it, the spoken help names its keys, and a script
// checks the README's and the manual pages' key tables against it.
namespace Keys {

enum class Command {
    Left, Right, Up, Down, // one box, stopping at the edges
    RowStart, RowEnd,      // the ends of the row
    Activate,              // a click on the box under the cursor
    Pick,                  // the symbol the digit names
    Time,                  // the time, said
    ReadRow, ReadColumn, ReadBlock,
    MissingInRow, MissingInColumn, MissingInBlock,
    EmptyCells, Where,
    NextEmpty, PreviousEmpty,
    Help,
};

enum class Area { Board, Palette };

struct Binding {
    Qt::Key key;
    bool shifted;
    std::optional<Command> board;
    std::optional<Command> palette;
    // A key only the keypad has (Enter): the documentation names the main
    // keys, and the keypad's digits and arrows are those.
    bool keypadOnly = false;

    std::optional<Command> in(Area area) const { return area == Area::Board ? board : palette; }
};

std::span<const Binding> bindings();

// What a key gives in an area, with the digit of a Pick: the keypad's keys
// as the main ones, Caps Lock's capitals as the plain letters; none for a
// key with any modifier but Shift, or one the table does not hold.
struct Given {
    Command command;
    int digit = 0;
};
std::optional<Given> commandOf(Area area, Qt::Key key, Qt::KeyboardModifiers modifiers);

// A key as the documentation writes it: "Shift+R", "Left", "F1", "3".
QString nameOf(const Binding &binding);

} // namespace Keys
