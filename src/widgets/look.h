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

enum class Icon { board, question };

// How many times this process has decoded a face or an icon file, each counted on its own, so
// that a test can see that each is decoded once at most, and only when first shown.
int decodes(Face face);
int decodes(Icon icon);

// Puts the toolkit's own style behind one that makes each of its standard icons once: every
// child window asks for its title bar's icons when it is made and when it is shown, and the
// style would draw them afresh each time. Everything looks as the toolkit's style draws it.
// Once for the process; later calls do nothing.
void keepStandardIcons();
} // namespace Look
