#pragma once

class QWidget;

// A group shown over other controls of its window. It paints its own background under
// its controls and stands above its siblings, so that what it covers neither shows
// through nor takes its clicks. A style sheet turns a group box's background fill off,
// hence the painting of its own.
void makeOverlayGroup(QWidget* group);
