/*
 * Writes and checks the frame around a payload; both directions use the same CheckSum, so a change
 * to it alters what is sent and what is accepted.
 */
#include "motion/MotionBlockFrame.h"

#include <cstring>

#include "foundation/ByteOrder.h"

namespace motionframe {

namespace {
const char kHead[] = "HEAD";
const char kHeadLower[] = "head";
const char kFoot[] = "FOOT";
const char kFootLower[] = "foot";

bool IsTag(const BYTE* at, const char* upper, const char* lower) {
    return std::memcmp(at, upper, 4) == 0 || std::memcmp(at, lower, 4) == 0;
}
} // namespace

DWORD CheckSum(const void* payload, int size) {
    if (payload == nullptr || size < 0)
        return 0;
    const BYTE* bytes = static_cast<const BYTE*>(payload);
    const DWORD words = static_cast<DWORD>(size) / 4;
    DWORD sum = 0;
    // The unsigned sum wraps: the words 0xFFFFFFFF and 2 give 1.
    for (DWORD i = 0; i < words; ++i)
        sum += bytes::GetU32(bytes + 4 * i);
    return sum;
}

bool WriteFrame(CData& data, int size, const char* payload, bool lowerCase) {
    // Room is tested by subtraction, since size + 16 could overflow an int. With 64 free bytes a
    // payload of 48 passes and 49 is refused. Testing everything first means that no Append below
    // can stop halfway and leave part of a frame.
    if (size < 0 || payload == nullptr || data.GetBuffer() == nullptr ||
        data.GetSize() - data.GetPos() < size || data.GetSize() - data.GetPos() - size < kFrameBytes)
        return false;
    BYTE word[4];
    data.Append(lowerCase ? kHeadLower : kHead, 4);
    bytes::PutU32(word, static_cast<uint32_t>(size));
    data.Append(word, 4);
    data.Append(payload, size);
    bytes::PutU32(word, CheckSum(payload, size));
    data.Append(word, 4);
    data.Append(lowerCase ? kFootLower : kFoot, 4);
    return true;
}

const BYTE* ReadFrame(const void* block, int payloadSize) {
    if (block == nullptr || payloadSize < 0)
        return nullptr;
    const size_t size = static_cast<size_t>(payloadSize);
    // The reader is told the length, it cannot find it out: the caller must supply payloadSize +
    // 16 readable bytes. For 176 payload bytes the checksum is at 184 and the end tag at 188.
    const bytes::ByteReader reader(static_cast<const uint8_t*>(block), size + kFrameBytes);
    uint32_t sizeField = 0;
    uint32_t sum = 0;
    const BYTE* head = reader.At(0, 4);
    const BYTE* payload = reader.At(kPayloadOffset, size);
    const BYTE* foot = reader.At(kPayloadOffset + size + 4, 4);
    if (head == nullptr || payload == nullptr || foot == nullptr || !reader.U32(4, sizeField) ||
        !reader.U32(kPayloadOffset + size, sum))
        return nullptr;
    if (!IsTag(head, kHead, kHeadLower) || sizeField != size || sum != CheckSum(payload, payloadSize) ||
        !IsTag(foot, kFoot, kFootLower))
        return nullptr;
    return payload;
}

} // namespace motionframe
