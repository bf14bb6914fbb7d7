/*
 * Recognises a card by writable bits in one graphics register and in two ports tested directly,
 * without an index.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsPrimus(Card& card)
{
    return card.TestIndexedBits(GraphicsPort, 0x3D, 0x3F) && card.TestPortBits(0x3D6, 0x1F) &&
           card.TestPortBits(0x3D7, 0x1F);
}

} // namespace

bool ProbePrimus(Card& card)
{
    return card.Identify(SuperVGAFamily::Primus, IsPrimus, Always(0));
}

} // namespace dormivid
