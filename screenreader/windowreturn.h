#pragma once

class GameWindow;

// Has Orca say and braille the box under the cursor when the player comes
// back to the window from any other, as it says any other control. Call
// once, from makeReadableByScreenReaders.
void sayTheBoxOnReturn(GameWindow &window);
