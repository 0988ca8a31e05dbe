/*
 * Arranges first placement, then adds a destruction watcher the window owns.
 */
#include "desktop/windowondesktop.h"

#include "desktop/windowdestroyed.h"
#include "desktop/windowplacement.h"

void putOnDesktop(QWidget &window)
{
    placeWhenFirstOnScreen(window);
    endWhenDestroyedByAnotherClient(window);
}
