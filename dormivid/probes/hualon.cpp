/*
 * Recognises a card by two sequencer registers, EDh and EEh, in which all eight bits must be
 * writable.
 */
#include "dormivid/probes/probes.h"

namespace dormivid {
namespace {

bool IsHualon(Card& card)
{
    return card.TestIndexedBits(SequencerPort, 0xED, 0xFF) &&
           card.TestIndexedBits(SequencerPort, 0xEE, 0xFF);
}

} // namespace

bool ProbeHualon(Card& card)
{
    return card.Identify(SuperVGAFamily::Hualon, IsHualon, Always(0));
}

} // namespace dormivid
