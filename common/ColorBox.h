#pragma once

class ColorSelector;
class QLineEdit;

// A colour selector and the box it fills: a chosen colour is written into the box as
// ColorToWebHex text, and the swatch shows the box's colour from the start and whenever
// the box changes.
void tieColorToBox(ColorSelector* selector, QLineEdit* box);
