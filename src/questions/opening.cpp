#include "opening.h"

namespace Opening {
void open(Game &, int, int)
{
}
} // namespace Opening
