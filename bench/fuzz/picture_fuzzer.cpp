// libFuzzer target for the decoding of question pictures: any bytes must come back as a
// picture within the loader's bounds or as a problem, never as a crash, a sanitizer report or
// an allocation past the fuzzer's limit.
#include "questions/pictureloader.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt's own allocation limit, raised out of the way: only the loader's checks stand
    // between a lying header and its allocation, which the fuzzer's -malloc_limit_mb catches.
    qputenv("QT_IMAGEIO_MAXALLOC", "1000000");
    PictureLoader::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const PictureLoader::Result result = PictureLoader::decode(bytes);
    const bool decoded = result.problem == PictureLoader::Problem::none;
    if (decoded == result.image.isNull()) {
        std::abort(); // a picture without a problem, or a problem with a picture
    }
    if (decoded
        && (result.image.width() > PictureLoader::maxSide
            || result.image.height() > PictureLoader::maxSide
            || qint64(result.image.width()) * result.image.height() > PictureLoader::maxPixels)) {
        std::abort();
    }
    return 0;
}
