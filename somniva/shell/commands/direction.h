// Windows and traces are both listed from the top of the screen down.
#pragma once

#include <optional>

namespace somniva {

enum class Direction { Up, Down };

// Empty at that end of the list, and for an index of -1.
inline std::optional<int> NeighbourIndex(int index, int count, Direction direction)
{
    const int neighbour = direction == Direction::Up ? index - 1 : index + 1;
    if (index < 0 || neighbour < 0 || neighbour >= count)
        return std::nullopt;
    return neighbour;
}

} // namespace somniva
