/*
 * Breaks a text into lines, finds a font size at which they fit the room, and gives each character
 * a pen position. Widths are measured once in ems, so trying another size only means dividing the
 * room by that size and wrapping again. The search prefers lines that end with a phrase, then
 * whole words, then split words, and cuts the text with an ellipsis if even the smallest size has
 * too many lines. Positions are worked out in ems and scaled to units as they are stored.
 */
#include "platform/ui/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>

#include "platform/ui/Fonts.h"

namespace {

constexpr float lineHeight = 1.32f;
constexpr float smallestShare = 0.5f;
constexpr float shrinkStep = 0.94f;
/// How far a text shrinks so that no line of it ends inside a word.
constexpr float cleanShare = 0.8f;
constexpr char32_t ellipsis = U'…';

// A half-open range of character indices. `endsPhrase` stays true for lines that end at a newline
// or at the end of the text; a wrapped line sets it by where it was broken.
struct Line {
    std::size_t begin;
    std::size_t end;
    bool endsPhrase = true;
};

/// Japanese may break almost anywhere, but reads best broken after a mark or after the kana that end a word.
bool EndsPhrase(char32_t last, char32_t next) {
    const auto isHiragana = [](char32_t c) { return c >= U'ぁ' && c <= U'ゟ'; };
    // Everything before the hiragana block counts as a mark, Latin letters and spaces included;
    // the ASCII digits are taken out again below, so that a number stays with the word after it.
    const bool isMark = last < U'ぁ' || (last >= U'！' && last <= U'？');
    const bool isDigit = last >= U'0' && last <= U'9';
    const bool isPrefix = last == U'お' || last == U'ご';
    // In 本を読む a phrase ends after を. In お茶 none ends after お, although kanji follows it, because
    // it is a prefix.
    return (isMark && !isDigit) || last == U'を' || (isHiragana(last) && !isHiragana(next) && !isPrefix);
}

/// A text with its widths in ems and the places where a line may end.
struct Measured {
    // Refers to the request's own string, so the request must outlive this object.
    const std::u32string& text;
    std::vector<float> advances;
    std::vector<char> breaks;

    Measured(const TextLayout::Request& request, Fonts& fonts) : text(request.text), breaks(text.size()) {
        for (const char32_t c : text) advances.push_back(c < U' ' ? 0 : fonts.Advance(c, request.bold));
        const std::vector<utf32_t> codes(text.begin(), text.end());
        set_linebreaks_utf32(codes.data(), codes.size(), "ja-strict", breaks.data());
        // Newlines still end lines, because `Wrap` looks for them in the text itself.
        if (!request.wraps) std::ranges::replace(breaks, char{LINEBREAK_ALLOWBREAK}, char{LINEBREAK_NOBREAK});
    }

    /// Without the blanks at its end.
    float Width(Line line) const {
        while (line.end > line.begin && text[line.end - 1] <= U' ') --line.end;
        return std::accumulate(advances.begin() + line.begin, advances.begin() + line.end, 0.f);
    }

    // Greedy, with `width` in ems. Without `splitsWords`, a word that is too wide overruns its
    // line, and the caller has to check the result.
    std::vector<Line> Wrap(float width, bool splitsWords) const {
        std::vector<Line> lines;
        std::size_t begin = 0;
        std::size_t lastBreak = 0;
        std::size_t lastPhrase = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // `i > begin` leaves at least one character on each line, however narrow the width.
            if (i > begin && Width({begin, i + 1}) > width && (lastBreak > begin || splitsWords)) {
                const bool isClean = lastPhrase > begin && Width({lastPhrase, i + 1}) <= width;
                lines.push_back({begin, isClean ? lastPhrase : lastBreak > begin ? lastBreak : i, isClean});
                begin = lines.back().end;
            }
            if (breaks[i] == LINEBREAK_ALLOWBREAK) {
                lastBreak = i + 1;
                // For the last character, `text[i + 1]` reads the string's terminating zero, which
                // is in bounds.
                if (EndsPhrase(text[i], text[i + 1])) lastPhrase = lastBreak;
            }
            if (text[i] == U'\n') {
                lines.push_back({begin, i + 1});
                begin = i + 1;
            }
        }
        // An empty text still gives one empty line, so `lines.back()` is valid for callers.
        if (begin < text.size() || lines.empty()) lines.push_back({begin, text.size()});
        return lines;
    }

    /// The same number of lines, as even as they can be, so that centred text has no stray last word.
    std::vector<Line> Balance(std::vector<Line> lines, float width) const {
        const auto cleanEnds = [](const std::vector<Line>& of) {
            return std::ranges::count(of, true, &Line::endsPhrase);
        };
        // Twelve characters of 1 em that break anywhere, with no phrase ends, wrap at width 10 as
        // 10 + 2; narrowing goes through 9 + 3, 8 + 4 and 7 + 5 to 6 + 6. It stops early when a
        // width needs more lines or loses a clean end.
        for (float narrower = width - 1; narrower > width / 2; --narrower) {
            std::vector<Line> tried = Wrap(narrower, false);
            if (tried.size() > lines.size() || cleanEnds(tried) < cleanEnds(lines)) break;
            lines = std::move(tried);
        }
        return lines;
    }
};

float Share(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1;
}

// The first line always counts, even in a room too low for it; each further one needs another
// `lineHeight` beyond 1.1 ems. A height of 3.8 gives 3 lines, 3.7 gives 2.
std::size_t LinesThatFit(float heightInEms) {
    return 1 + static_cast<std::size_t>(std::max((heightInEms - 1.1f) / lineHeight, 0.f));
}

}  // namespace

TextLayout TextLayout::Of(const Request& request, Fonts& fonts) {
    // Written as a negation so that NaN is turned away too.
    if (!(request.fontSize > 0)) return {};
    const Measured measured(request, fonts);
    // No larger than the room is high, and at least 1: size 30 in a room 24 high starts at 24.
    TextLayout layout{.fontSize = std::clamp(request.room.y, 1.f, std::max(request.fontSize, 1.f))};
    // A reference, so the search below sets the size in the result directly.
    float& em = layout.fontSize;
    std::vector<Line> lines;
    // The largest size at which the text fits, in case no size down to `cleanShare` of it breaks only between words.
    std::optional<std::pair<float, std::vector<Line>>> firstFit;
    const auto isClean = [](const std::vector<Line>& of) { return std::ranges::all_of(of, &Line::endsPhrase); };
    const auto fits = [&](const std::vector<Line>& of, float size) {
        const Vec2 room = request.room / size;
        const auto isNarrowEnough = [&](Line line) { return measured.Width(line) <= room.x; };
        return of.size() <= LinesThatFit(room.y) && std::ranges::all_of(of, isNarrowEnough);
    };
    const float largest = em;
    // From 20 the sizes run 20, 18.8, 17.67, 16.61 and on towards 10. With `cleanest` at 16, the
    // search for clean lines ends at 16.61, as the next size would be 15.6, and goes back to
    // `firstFit`. If the first fit comes below that, it is taken at once.
    for (const float smallest = em * smallestShare, cleanest = em * cleanShare;; em *= shrinkStep) {
        if (em * shrinkStep < smallest) {
            // No size keeps every word whole, so a word breaks, at the largest size at which the text then fits.
            for (em = largest;; em *= shrinkStep) {
                lines = measured.Wrap(request.room.x / em, true);
                // The smallest size is kept even if the text doesn't fit there; the cut below
                // deals with the surplus lines.
                if (em * shrinkStep < smallest || fits(lines, em)) break;
            }
            break;
        }
        const Vec2 room = request.room / em;
        lines = measured.Wrap(room.x, false);
        if (!fits(lines, em)) continue;
        if (lines.size() > 1 && request.horizontal == Align::Centre) lines = measured.Balance(lines, room.x);
        if (isClean(lines)) break;
        if (!firstFit) firstFit.emplace(em, lines);
        if (em * shrinkStep < cleanest) {
            std::tie(em, lines) = std::move(*firstFit);
            break;
        }
    }

    const Vec2 room = request.room / em;
    const bool isCut = lines.size() > LinesThatFit(room.y);
    const float ellipsisWidth = isCut ? fonts.Advance(ellipsis, request.bold) : 0;
    if (isCut) {
        // The surplus lines go first, then characters leave the last line until the ellipsis fits
        // beside it.
        lines.resize(LinesThatFit(room.y));
        Line& last = lines.back();
        while (last.end > last.begin && measured.Width(last) + ellipsisWidth > room.x) --last.end;
    }

    const float blockHeight = 1 + lineHeight * static_cast<float>(lines.size() - 1);
    // Starts one line above the first baseline, because the loop moves down before each line.
    Vec2 pen(0, (room.y - blockHeight) * Share(request.vertical) + 0.5f + Fonts::middle - lineHeight);
    for (const Line& line : lines) {
        // The ellipsis counts towards the last line's width, so a cut line is still aligned as a
        // whole.
        const float width = measured.Width(line) + (&line == &lines.back() ? ellipsisWidth : 0);
        pen = {(room.x - width) * Share(request.horizontal), pen.y + lineHeight};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.characters.push_back({request.text[i], i, pen * em, measured.advances[i] * em});
            pen.x += measured.advances[i];
        }
    }
    // Takes the index of the first character that was left out.
    if (isCut) layout.characters.push_back({ellipsis, lines.back().end, pen * em, ellipsisWidth * em});
    layout.end = pen * em;
    return layout;
}
