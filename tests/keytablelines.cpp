// Prints the key table as the documentation's key tables must hold it, a
// key a line after its area, with what it does there and whether only the
// keypad has it ("board<TAB>Shift+R<TAB>MissingInRow<TAB>main"), for
// scripts/key_tables_match_the_game.py, which knows how each document
// words each command.

#include "keys/keytable.h"

#include <cstdio>

namespace {

// A command by its name in the table; a new command fails to build here
// until the script knows how the documents word it.
const char *nameOf(Keys::Command command)
{
    using enum Keys::Command;
    switch (command) {
    case Left: return "Left";
    case Right: return "Right";
    case Up: return "Up";
    case Down: return "Down";
    case RowStart: return "RowStart";
    case RowEnd: return "RowEnd";
    case Activate: return "Activate";
    case Pick: return "Pick";
    case Time: return "Time";
    case StepUp: return "StepUp";
    case StepDown: return "StepDown";
    case SetUp: return "SetUp";
    case Row: return "Row";
    case Column: return "Column";
    case Block: return "Block";
    case MissingInRow: return "MissingInRow";
    case MissingInColumn: return "MissingInColumn";
    case MissingInBlock: return "MissingInBlock";
    case EmptyCells: return "EmptyCells";
    case Where: return "Where";
    case NextEmpty: return "NextEmpty";
    case PreviousEmpty: return "PreviousEmpty";
    case Keys: return "Keys";
    }
    return "?";
}

} // namespace

int main()
{
    const std::pair<Keys::Area, const char *> areas[] = {
        {Keys::Area::Board, "board"}, {Keys::Area::Palette, "palette"}, {Keys::Area::NumberBox, "number box"}};
    for (const auto &[area, name] : areas)
        for (const Keys::Binding &binding : Keys::bindings())
            if (const std::optional<Keys::Command> command = binding.in(area))
                std::printf("%s\t%s\t%s\t%s\n", name, qPrintable(Keys::nameOf(binding)), nameOf(*command),
                            binding.keypadOnly ? "keypad" : "main");
    return 0;
}
