// The two window icons: drawn pixel by pixel in the 16 standard colours and written as
// Windows icon files (a 32 x 32 and a 16 x 16 image, 4 bits a pixel, a 1-bit mask).
#pragma once

#include <QString>

namespace Icons {
// Writes board.ico and question.ico into dir, plus an enlarged PNG of each image into
// previewDir when that is not empty; false (with the reason on standard error) on failure.
bool write(const QString &dir, const QString &previewDir);
} // namespace Icons
