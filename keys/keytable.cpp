#include "keys/keytable.h"

namespace Keys {
namespace {

using enum Command;

constexpr Binding Table[] = {
    // key               shift  board            palette
    {Qt::Key_Left,       false, Left,            Left},
    {Qt::Key_Right,      false, Right,           Right},
    {Qt::Key_Up,         false, Up,              Up},
    {Qt::Key_Down,       false, Down,            Down},
    {Qt::Key_Home,       false, RowStart,        RowStart},
    {Qt::Key_End,        false, RowEnd,          RowEnd},
    {Qt::Key_Space,      false, Activate,        Activate},
    {Qt::Key_Return,     false, Activate,        Activate},
    {Qt::Key_Enter,      false, Activate,        Activate, true},
    {Qt::Key_1,          false, Pick,            Pick},
    {Qt::Key_2,          false, Pick,            Pick},
    {Qt::Key_3,          false, Pick,            Pick},
    {Qt::Key_4,          false, Pick,            Pick},
    {Qt::Key_5,          false, Pick,            Pick},
    {Qt::Key_6,          false, Pick,            Pick},
    {Qt::Key_7,          false, Pick,            Pick},
    {Qt::Key_8,          false, Pick,            Pick},
    {Qt::Key_9,          false, Pick,            Pick},
    {Qt::Key_T,          false, Time,            Time},
    {Qt::Key_R,          false, ReadRow,         std::nullopt},
    {Qt::Key_C,          false, ReadColumn,      std::nullopt},
    {Qt::Key_B,          false, ReadBlock,       std::nullopt},
    {Qt::Key_R,          true,  MissingInRow,    std::nullopt},
    {Qt::Key_C,          true,  MissingInColumn, std::nullopt},
    {Qt::Key_B,          true,  MissingInBlock,  std::nullopt},
    {Qt::Key_E,          false, EmptyCells,      std::nullopt},
    {Qt::Key_W,          false, Where,           std::nullopt},
    {Qt::Key_N,          false, NextEmpty,       std::nullopt},
    {Qt::Key_N,          true,  PreviousEmpty,   std::nullopt},
    {Qt::Key_H,          false, Help,            std::nullopt},
    {Qt::Key_F1,         false, Help,            std::nullopt},
};

} // namespace

std::span<const Binding> bindings()
{
    return Table;
}

std::optional<Given> commandOf(Area area, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return std::nullopt;
    for (const Binding &binding : Table) {
        if (binding.key != key || binding.shifted != (modifiers == Qt::ShiftModifier))
            continue;
        if (const std::optional<Command> command = binding.in(area))
            return Given{*command, *command == Pick ? key - Qt::Key_0 : 0};
        return std::nullopt;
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
    default: name = QChar(char16_t(binding.key)); // a digit or a capital letter
    }
    return binding.shifted ? QStringLiteral("Shift+") + name : name;
}

} // namespace Keys
