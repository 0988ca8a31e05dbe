#pragma once

// Stands in front of Qt's accessibility bridge on the desktop's
// accessibility bus, whenever the bridge starts or starts again: each call
// a screen reader or any other client makes is judged (see
// judgeAccessibilityCall) and answered with an error, or passed on. Call
// once the application object exists.
void guardCallsOnTheAccessibilityBus();
