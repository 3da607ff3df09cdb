/*
 * Packs stereo samples without loss, in stretches that can each be unpacked alone. A stretch is
 * split into the middle and the difference of its two sides; each value is predicted from the two
 * before it, and only the miss is written, in few bits when it is small. The writer and the reader
 * must agree bit for bit: a step for the channel, then its misses, with the middle before the
 * side. `Unpack` runs the same prediction to add the misses back.
 */
#include "platform/audio/PackedSamples.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

/// A miss this many times the step or more is written out in full, so that one loud click costs few bits.
constexpr std::uint32_t longestRun = 24;
constexpr int fullBits = 32;
constexpr int stepBits = 5;

/// Small misses of either sign become small numbers: 0, -1, 1, -2, 2 are 0, 1, 2, 3, 4.
std::uint32_t Folded(std::int32_t miss) {
    // One is added before the sign is turned, so that even the lowest value doesn't overflow. A
    // miss of -3 becomes 2 * 2 + 1 = 5.
    return miss >= 0 ? 2 * static_cast<std::uint32_t>(miss) : 2 * static_cast<std::uint32_t>(-(miss + 1)) + 1;
}

std::int32_t Unfolded(std::uint32_t folded) {
    return (folded & 1) ? -static_cast<std::int32_t>(folded >> 1) - 1 : static_cast<std::int32_t>(folded >> 1);
}

/// Each sample against the line through the two before it, counting silence before the stretch.
std::vector<std::uint32_t> Misses(std::span<const std::int32_t> values) {
    std::vector<std::uint32_t> misses(values.size());
    std::int32_t before = 0;
    std::int32_t last = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // For 10, 12, 15 the line foretells 0, 20, 14, so the misses are 10, -8, 1.
        misses[i] = Folded(values[i] - (2 * last - before));
        before = std::exchange(last, values[i]);
    }
    return misses;
}

std::uint64_t CostOf(std::span<const std::uint32_t> misses, int step) {
    std::uint64_t bits = 0;
    for (const std::uint32_t miss : misses) {
        const std::uint32_t run = miss >> step;
        // Must match what `WriteMiss` writes. At step 2 a miss of 13 has a run of 3 and costs 3 +
        // 1 + 2 = 6 bits; a run of 24 or more costs 56.
        bits += run < longestRun ? run + 1 + step : longestRun + fullBits;
    }
    return bits;
}

/// The number of low bits to write as they are, below a count of how many times they overflow.
int BestStep(std::span<const std::uint32_t> misses) {
    std::uint64_t sum = 0;
    for (const std::uint32_t miss : misses) sum += miss;
    // The width of the mean is close to the best step, so only its neighbours are tried. A mean of
    // 10 is 4 bits wide, which tries 2 to 5. The upper bound of 31 is what fits into `stepBits`.
    const int guess = std::bit_width(sum / std::max<std::size_t>(misses.size(), 1));
    int best = 0;
    std::uint64_t bestCost = UINT64_MAX;
    for (int step = std::max(guess - 2, 0); step <= std::min(guess + 1, fullBits - 1); ++step) {
        if (const std::uint64_t cost = CostOf(misses, step); cost < bestCost) {
            best = step;
            bestCost = cost;
        }
    }
    return best;
}

// Appends bits to the words, lowest bit first. Values are put in with "or", so a value must have
// no bits above its count, and the words ahead must still be zero.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint64_t>& words) : words(words) {}

    std::uint64_t Position() const { return position; }

    /// At most 32 bits.
    void Write(std::uint64_t value, int count) {
        if (count == 0) return;
        const std::size_t word = position / 64;
        const int offset = static_cast<int>(position % 64);
        if (word + 1 >= words.size()) words.resize(word + 2);
        words[word] |= value << offset;
        // Reached only with an offset above 32, as the count is at most 32, so the shift stays
        // below 64.
        if (offset + count > 64) words[word + 1] |= value >> (64 - offset);
        position += count;
    }

    void WriteMiss(std::uint32_t miss, int step) {
        const std::uint32_t run = miss >> step;
        if (run >= longestRun) {
            // No zero closes this run, because the reader stops counting at 24.
            Write((std::uint64_t{1} << longestRun) - 1, longestRun);
            Write(miss, fullBits);
            return;
        }
        // As many ones as the run, then a zero. With step 2, a miss of 13 is three ones, a zero,
        // and then its low bits 01.
        Write((std::uint64_t{1} << run) - 1, static_cast<int>(run) + 1);
        Write(miss & ((std::uint64_t{1} << step) - 1), step);
    }

private:
    std::vector<std::uint64_t>& words;
    std::uint64_t position = 0;
};

class BitReader {
public:
    BitReader(const std::vector<std::uint64_t>& words, std::uint64_t position) : words(words), position(position) {}

    /// At most 32 bits.
    std::uint32_t Read(int count) {
        const std::uint64_t bits = Peek() & ((std::uint64_t{1} << count) - 1);
        position += count;
        return static_cast<std::uint32_t>(bits);
    }

    std::uint32_t ReadMiss(int step) {
        // Capped, since the full value that follows a longest run may itself begin with ones.
        const auto run = static_cast<std::uint32_t>(std::min(std::countr_one(Peek()), static_cast<int>(longestRun)));
        if (run == longestRun) {
            position += longestRun;
            return Read(fullBits);
        }
        position += run + 1;
        return (run << step) | Read(step);
    }

private:
    std::uint64_t Peek() const {
        const std::size_t word = position / 64;
        const int offset = static_cast<int>(position % 64);
        const std::uint64_t low = words[word] >> offset;
        // A shift by 64 is undefined, so a position at the start of a word takes that word alone.
        return offset == 0 || word + 1 == words.size() ? low : low | words[word + 1] << (64 - offset);
    }

    const std::vector<std::uint64_t>& words;
    std::uint64_t position;
};

}  // namespace

// A last sample without a partner is dropped, since only whole frames count.
PackedSamples::PackedSamples(const Samples& samples) : frames(samples.size() / 2) {
    BitWriter writer(words);
    std::vector<std::int32_t> middle;
    std::vector<std::int32_t> side;
    for (std::size_t first = 0; first < frames; first += stretchFrames) {
        // Lets `Unpack` jump to a stretch; the prediction starts from silence there, so it needs
        // nothing from the stretch before.
        starts.push_back(writer.Position());
        const std::size_t count = std::min(stretchFrames, frames - first);
        middle.resize(count);
        side.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::int32_t left = samples[2 * (first + i)];
            const std::int32_t right = samples[2 * (first + i) + 1];
            // Halving loses the sum's lowest bit, but the difference is odd exactly when the sum
            // is, so `Unpack` gets it back from the side.
            middle[i] = (left + right) >> 1;
            side[i] = left - right;
        }
        for (const auto* values : {&middle, &side}) {
            const std::vector<std::uint32_t> misses = Misses(*values);
            const int step = BestStep(misses);
            writer.Write(step, stepBits);
            for (const std::uint32_t miss : misses) writer.WriteMiss(miss, step);
        }
    }
    // Rounds up to whole words and adds a spare one. With step 0 the last miss ends in a read of
    // no bits, which still peeks at the word after the data.
    words.resize((writer.Position() + 63) / 64 + 1);
    words.shrink_to_fit();
    starts.shrink_to_fit();
}

std::size_t PackedSamples::Unpack(std::size_t stretch, Stretch into) const {
    // The last stretch may be shorter; `stretch` must be one that has a start.
    const std::size_t count = std::min(stretchFrames, frames - stretch * stretchFrames);
    BitReader reader(words, starts[stretch]);
    // The middle waits in the left samples until the side is known.
    for (int channel = 0; channel < 2; ++channel) {
        const int step = static_cast<int>(reader.Read(stepBits));
        std::int32_t before = 0;
        std::int32_t last = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::int32_t value = Unfolded(reader.ReadMiss(step)) + (2 * last - before);
            before = std::exchange(last, value);
            if (channel == 0) {
                into[2 * i] = static_cast<std::int16_t>(value);
                continue;
            }
            // Rebuilds the sum of left and right. For 5 and 2 the middle is 3 and the side 3, so
            // the sum is 6 | 1 = 7, which gives (7 + 3) / 2 = 5 and (7 - 3) / 2 = 2.
            const std::int32_t doubled = (std::int32_t{into[2 * i]} << 1) | (value & 1);
            into[2 * i] = static_cast<std::int16_t>((doubled + value) >> 1);
            into[2 * i + 1] = static_cast<std::int16_t>((doubled - value) >> 1);
        }
    }
    return count;
}
