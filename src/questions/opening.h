// The opening of a cell: a question button's click on the board of a round.
#pragma once

class Game;

namespace Opening {
void open(Game &game, int round, int index);
}
