// The frame around the Motion family's framed PLC blocks (basic, common, group, coordinates):
//
//   offset 0          4 bytes  start tag "HEAD" ("head" in the lower-case form), no zero
//   offset 4          4 bytes  payload size, 32-bit little-endian, without the frame
//   offset 8          size     payload
//   offset 8 + size   4 bytes  checksum of the payload, 32-bit little-endian
//   offset 12 + size  4 bytes  end tag "FOOT" ("foot")
//
// The checksum is the sum mod 2^32 of the payload's whole little-endian 32-bit words; bytes
// after the last whole word are not summed.
#pragma once

#include "motion/Data.h"
#include "win/WinTypes.h"

namespace motionframe {

inline constexpr int kFrameBytes = 16;
inline constexpr int kPayloadOffset = 8;

// The checksum of `size` payload bytes; 0 for a negative size or no payload.
DWORD CheckSum(const void* payload, int size);

// Appends the five fields to `data`. Writes nothing and returns false when `data` has no room
// for size + 16 bytes from its position, or `size` is negative.
bool WriteFrame(CData& data, int size, const char* payload, bool lowerCase);

// The payload of the framed block `block`, whose payload is `payloadSize` bytes (the block is
// payloadSize + 16 bytes long). NULL when the frame is damaged: a start tag not "HEAD" or
// "head", a size field not `payloadSize`, a checksum that does not match, or an end tag not
// "FOOT" or "foot".
const BYTE* ReadFrame(const void* block, int payloadSize);

} // namespace motionframe
