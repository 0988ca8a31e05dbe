#pragma once

#include <QString>

// How Qt's accessibility bridge names what it puts on the bus: its own
// connection to the accessibility bus, and the path under which it answers
// for every object of the game.
namespace BridgeNames {
inline const QString Connection = QStringLiteral("a11y");
inline const QString ObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
} // namespace BridgeNames
