#pragma once

#include <deque>
#include <iterator>
#include <string>
#include <vector>

/// What happened since somebody last looked. Only the latest lines are kept, so hours unwatched cost no memory.
class Journal {
public:
    static constexpr std::size_t capacity = 2000;

    void Add(std::string line) {
        if (lines.size() == capacity) lines.pop_front();
        lines.push_back(std::move(line));
    }

    /// Oldest first; empties the journal.
    std::vector<std::string> Take() {
        std::vector<std::string> taken(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
        lines.clear();
        return taken;
    }

private:
    std::deque<std::string> lines;
};
