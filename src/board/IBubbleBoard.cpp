/*
 * Gives boards without bubbles one shared empty list, so the reference stays valid.
 */
#include "board/IBubbleBoard.h"

namespace zorbel {

const BubbleList& IBubbleBoard::getBubbleList() const {
    static const BubbleList none;
    return none;
}

} // namespace zorbel
