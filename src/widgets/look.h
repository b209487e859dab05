// The window look: the button faces and the window icons, each decoded from the program's
// resources on first use and then shared by every button and every window that shows it.
#pragma once

class QIcon;
class QPixmap;

namespace Look {
enum class Face { normal, pressed, disabled };

const QPixmap &face(Face face);

// The round boards' icon and the icon of the question windows and the surprise window.
const QIcon &boardIcon();
const QIcon &questionIcon();

// How many faces and how many icon files have been decoded so far, so that a test can see
// that each is decoded once at most, and only when first shown.
int faceDecodes();
int iconDecodes();

// Puts the toolkit's own style behind one that makes each of its standard icons once: every
// child window asks for its title bar's icons when it is made and when it is shown, and the
// style would draw them afresh each time. Everything looks as the toolkit's style draws it.
// Once for the process; later calls do nothing.
void keepStandardIcons();
} // namespace Look
