// The three button faces: smooth gradients drawn pixel by pixel, written as JPEG and
// checked again as decoded from the written file.
#pragma once

#include <QString>

namespace Faces {
// Writes normal.jpg, pressed.jpg and disabled.jpg into dir; false (with the reason on
// standard error) when a file could not be written or its decoded pixels miss the mark.
bool write(const QString &dir);
} // namespace Faces
