#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The codecs a call may be sent with, and T.38, which the program sends for fax itself: a row
// each of what decides a packet's payload, the packet intervals it takes and its place among
// the streams that fit. Every list of codecs reads this table; their names and captions, a
// row each in the same order, are io/CodecTexts'.

// In the table's order. T.38 stays last: the table's size is counted up to it.
enum class ECodec : uint8_t { G711, G729, G722, G726, Ilbc, Opus, T38 };

// The packet intervals any codec may be sent at, in ms.
inline constexpr std::array<int32_t, 5> kPacketIntervalsMs = {10, 20, 30, 40, 60};

// A packet's payload in whole bytes at a fixed bit rate: its share of the interval, rounded up.
template <int32_t BitsPerSecond> constexpr int32_t AtBitRate(int32_t nIntervalMs, int32_t) {
    return (BitsPerSecond * nIntervalMs + 7999) / 8000;
}

// The same at the bitrate the stack chooses (Opus's maximum average, in kbit/s).
constexpr int32_t AtChosenBitRate(int32_t nIntervalMs, int32_t nChosenKbps) {
    return (nChosenKbps * nIntervalMs + 7) / 8;
}

// iLBC: 38 bytes per 20 ms frame (15.2 kbit/s); 30 and 60 ms in 50-byte 30 ms frames.
constexpr int32_t IlbcFrames(int32_t nIntervalMs, int32_t) {
    return nIntervalMs == 20 ? 38 : 50 * (nIntervalMs / 30);
}

struct CCodecRow {
    ECodec codec;
    // One packet's payload at an allowed interval (the stack's Opus bitrate where it counts).
    int32_t (*payloadBytes)(int32_t nIntervalMs, int32_t nChosenKbps);
    // The intervals it may be sent at, of kPacketIntervalsMs; 0 after the last.
    std::array<int32_t, kPacketIntervalsMs.size()> intervalsMs;
    // Its place among the streams that fit, best quality first; -1: not offered there (a
    // bitrate the user chooses, fax).
    int8_t nQualityRank;
    // Whether calls are sent with it: an entry of the window's list and a name files take.
    bool bForCalls;
};

// clang-format off
inline constexpr std::array<CCodecRow, 7> kCodecs = {{
    {ECodec::G711, AtBitRate<64000>, {10, 20, 30, 40, 60}, 1, true},
    {ECodec::G729, AtBitRate<8000>, {10, 20, 30, 40, 60}, 4, true},
    {ECodec::G722, AtBitRate<64000>, {10, 20, 30, 40, 60}, 0, true},
    // ADPCM, 4 bits a sample.
    {ECodec::G726, AtBitRate<32000>, {10, 20, 30, 40, 60}, 2, true},
    // 40 ms would be the dearer 20 ms mode at a longer interval than the cheaper 30 ms one.
    {ECodec::Ilbc, IlbcFrames, {20, 30, 60}, 3, true},
    {ECodec::Opus, AtChosenBitRate, {10, 20, 30, 40, 60}, -1, true},
    {ECodec::T38, AtBitRate<14400>, {10, 20, 30, 40, 60}, -1, false},
}};
// clang-format on

constexpr const CCodecRow& CodecRow(ECodec codec) {
    return kCodecs[static_cast<size_t>(codec)];
}

constexpr bool CodecsInOrder() {
    for (size_t i = 0; i < kCodecs.size(); ++i) {
        if (static_cast<size_t>(kCodecs[i].codec) != i) {
            return false;
        }
    }
    return kCodecs.size() == static_cast<size_t>(ECodec::T38) + 1;
}
static_assert(CodecsInOrder(), "a row for each codec, at its value's place");

// Each codec's intervals are the program's, in their order, and the ranks 0, 1, 2 ... each
// held once.
constexpr bool CodecIntervalsAndRanksHold() {
    int nRanked = 0;
    for (const CCodecRow& row : kCodecs) {
        size_t next = 0;
        for (const int32_t ms : row.intervalsMs) {
            if (ms == 0) {
                continue;
            }
            while (next < kPacketIntervalsMs.size() && kPacketIntervalsMs[next] != ms) {
                ++next;
            }
            if (next == kPacketIntervalsMs.size()) {
                return false;
            }
        }
        nRanked += row.nQualityRank >= 0 ? 1 : 0;
    }
    for (int n = 0; n < nRanked; ++n) {
        int nHolders = 0;
        for (const CCodecRow& row : kCodecs) {
            nHolders += row.nQualityRank == n ? 1 : 0;
        }
        if (nHolders != 1) {
            return false;
        }
    }
    return true;
}
static_assert(CodecIntervalsAndRanksHold(), "intervals of the program's, ranks each once");

constexpr size_t RankedCodecCount() {
    size_t n = 0;
    for (const CCodecRow& row : kCodecs) {
        n += row.nQualityRank >= 0 ? 1 : 0;
    }
    return n;
}

constexpr size_t CodecsForCallsCount() {
    size_t n = 0;
    for (const CCodecRow& row : kCodecs) {
        n += row.bForCalls ? 1 : 0;
    }
    return n;
}

// The codecs calls are sent with, in the table's order: the window's list, the names read.
inline constexpr std::array<ECodec, CodecsForCallsCount()> kCodecsForCalls = [] {
    std::array<ECodec, CodecsForCallsCount()> codecs{};
    size_t n = 0;
    for (const CCodecRow& row : kCodecs) {
        if (row.bForCalls) {
            codecs[n++] = row.codec;
        }
    }
    return codecs;
}();

// The codecs the streams that fit try, best quality first.
inline constexpr std::array<ECodec, RankedCodecCount()> kCodecsByQuality = [] {
    std::array<ECodec, RankedCodecCount()> codecs{};
    for (const CCodecRow& row : kCodecs) {
        if (row.nQualityRank >= 0) {
            codecs[static_cast<size_t>(row.nQualityRank)] = row.codec;
        }
    }
    return codecs;
}();

constexpr bool IntervalAllowed(ECodec codec, int32_t nIntervalMs) {
    for (const int32_t ms : CodecRow(codec).intervalsMs) {
        if (ms != 0 && ms == nIntervalMs) {
            return true;
        }
    }
    return false;
}
