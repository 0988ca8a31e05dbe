#pragma once

class QDBusConnection;

// Lets a connection go on reading after a message however large the bus
// carries. Safe to call again.
void readOnAfterLargeMessages(const QDBusConnection &bus);
