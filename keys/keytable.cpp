/*
 * Holds the key bindings as one constant table and answers from it. A key press is looked up by
 * area, key and modifiers, and the first row that fits gives the command. The same rows are handed
 * out whole and can be turned into key names, so a changed row changes both the lookup and what is
 * reported about it.
 */
#include "keys/keytable.h"

namespace Keys {
namespace {

using enum Command;

// No area has two rows for the same key and shift state, so row order does not decide a lookup.
// Return and Enter have separate rows for the number box because anyModifiers applies to a whole
// row: merged, Ctrl+Return would also activate a box on the board.
constexpr Binding Table[] = {
    // key               shift  board            palette        number box
    {Qt::Key_Left,       false, Left,            Left,          std::nullopt},
    {Qt::Key_Right,      false, Right,           Right,         std::nullopt},
    {Qt::Key_Up,         false, Up,              Up,            StepUp},
    {Qt::Key_Down,       false, Down,            Down,          StepDown},
    {Qt::Key_Home,       false, RowStart,        RowStart,      std::nullopt},
    {Qt::Key_End,        false, RowEnd,          RowEnd,        std::nullopt},
    {Qt::Key_Space,      false, Activate,        Activate,      std::nullopt},
    {Qt::Key_Return,     false, Activate,        Activate,      std::nullopt},
    {Qt::Key_Enter,      false, Activate,        Activate,      std::nullopt, true},
    // The number box sets up on Return with whatever modifiers are held,
    // as a one-line box has always taken it.
    {Qt::Key_Return,     false, std::nullopt,    std::nullopt,  SetUp,        false, true},
    {Qt::Key_Enter,      false, std::nullopt,    std::nullopt,  SetUp,        true,  true},
    {Qt::Key_1,          false, Pick,            Pick,          std::nullopt},
    {Qt::Key_2,          false, Pick,            Pick,          std::nullopt},
    {Qt::Key_3,          false, Pick,            Pick,          std::nullopt},
    {Qt::Key_4,          false, Pick,            Pick,          std::nullopt},
    {Qt::Key_5,          false, Pick,            Pick,          std::nullopt},
    {Qt::Key_6,          false, Pick,            Pick,          std::nullopt},
    {Qt::Key_7,          false, Pick,            Pick,          std::nullopt},
    {Qt::Key_8,          false, Pick,            Pick,          std::nullopt},
    {Qt::Key_9,          false, Pick,            Pick,          std::nullopt},
    {Qt::Key_T,          false, Time,            Time,          std::nullopt},
    {Qt::Key_R,          false, Row,             std::nullopt,  std::nullopt},
    {Qt::Key_C,          false, Column,          std::nullopt,  std::nullopt},
    {Qt::Key_B,          false, Block,           std::nullopt,  std::nullopt},
    {Qt::Key_R,          true,  MissingInRow,    std::nullopt,  std::nullopt},
    {Qt::Key_C,          true,  MissingInColumn, std::nullopt,  std::nullopt},
    {Qt::Key_B,          true,  MissingInBlock,  std::nullopt,  std::nullopt},
    {Qt::Key_E,          false, EmptyCells,      std::nullopt,  std::nullopt},
    {Qt::Key_W,          false, Where,           std::nullopt,  std::nullopt},
    {Qt::Key_N,          false, NextEmpty,       std::nullopt,  std::nullopt},
    {Qt::Key_N,          true,  PreviousEmpty,   std::nullopt,  std::nullopt},
    {Qt::Key_H,          false, Keys,            std::nullopt,  std::nullopt},
    {Qt::Key_F1,         false, Keys,            std::nullopt,  std::nullopt},
};

} // namespace

std::span<const Binding> bindings()
{
    // The span points at the static table, so it stays valid for the whole run.
    return Table;
}

std::optional<Given> commandOf(Area area, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Keypad keys carry this flag; left in, a keypad 3 would count as modified and match no plain
    // row.
    modifiers &= ~Qt::KeypadModifier;
    const bool plainOrShifted = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    for (const Binding &binding : Table) {
        const std::optional<Command> command = binding.in(area);
        if (!command || binding.key != key)
            continue;
        // Shift must match the row: Shift+Left finds nothing, and Shift+N gives PreviousEmpty, not
        // NextEmpty. Ctrl+Shift+N equals neither accepted state and is refused.
        if (!binding.anyModifiers && (!plainOrShifted || binding.shifted != (modifiers == Qt::ShiftModifier)))
            continue;
        // Digit keys have consecutive codes, so Key_3 - Key_0 is 3; other commands carry 0.
        return Given{*command, *command == Pick ? key - Qt::Key_0 : 0};
    }
    return std::nullopt;
}

QString nameOf(const Binding &binding)
{
    QString name;
    switch (binding.key) {
    case Qt::Key_Left: name = QStringLiteral("Left"); break;
    case Qt::Key_Right: name = QStringLiteral("Right"); break;
    case Qt::Key_Up: name = QStringLiteral("Up"); break;
    case Qt::Key_Down: name = QStringLiteral("Down"); break;
    case Qt::Key_Home: name = QStringLiteral("Home"); break;
    case Qt::Key_End: name = QStringLiteral("End"); break;
    case Qt::Key_Space: name = QStringLiteral("Space"); break;
    case Qt::Key_Return: name = QStringLiteral("Return"); break;
    case Qt::Key_Enter: name = QStringLiteral("Enter"); break;
    case Qt::Key_F1: name = QStringLiteral("F1"); break;
    // Qt's codes for these keys are their character codes. Keys such as F1 have codes above 16
    // bits, which the cast would cut to a wrong character, so each needs its own case above.
    default: name = QChar(char16_t(binding.key)); // a digit or a capital letter
    }
    return binding.shifted ? QStringLiteral("Shift+") + name : name;
}

} // namespace Keys
