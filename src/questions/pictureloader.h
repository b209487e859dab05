// Reads a question picture, a BMP file given by its bare name, safely and within fixed
// bounds, and says in Russian what is wrong with a file that cannot be shown.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace PictureLoader {
enum class Problem {
    none,
    notFound,
    notAFile, // a folder, a pipe, a device: anything but a regular file
    unreadable,
    notBmp, // empty, or does not begin as a BMP does
    damaged, // a BMP whose headers or length do not hold together
    tooLarge,
    unsupported, // a real BMP that the reader does not decode (JPEG or PNG inside, rare headers)
    outOfMemory, // a sound file that there was no memory to read or decode
};

struct Result
{
    QImage image; // null unless problem is none
    Problem problem = Problem::none;
};

// The largest file read, and the largest picture decoded (side and pixel count).
inline constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
inline constexpr int maxSide = 8192;
inline constexpr qint64 maxPixels = 16 * 1024 * 1024;

// Settings for every picture the process reads: called once at start-up, before the first.
void setUp();

// Opens the bare name relative to the current directory, reads it whole and decodes it.
// Returns at once for any file: only a regular file is read, and at most maxFileBytes + 1.
Result load(const QString &fileName);

// The checks and the decoding, on a file's bytes in memory. Pixels that a run-length file
// skips take the first colour of its palette.
Result decode(const QByteArray &bytes);

// The text a picture box shows in place of the picture: two short lines naming the file.
QString message(const QString &fileName, Problem problem);

// The same as one line on standard error, with the current directory.
void reportToStderr(const QString &fileName, Problem problem);
} // namespace PictureLoader
