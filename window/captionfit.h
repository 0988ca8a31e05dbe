#pragma once

// Keeping a label's caption inside its box, in whatever Japanese Gothic the
// desktop has. Whether a label holds one line or wraps is the layout's
// choice, made from the box's height and the font's size; within it, a
// caption that the desktop's Gothic sets too large is set closer or smaller
// until its ink lies inside the box.

class Label;

// Fits the label's caption, in the font the label has now, and again each
// time the caption changes (the message label's does as the game goes on).
// Call once every control is placed: a control lying over the label's right
// end takes from a one-line caption's room.
void keepCaptionInside(Label *label);
