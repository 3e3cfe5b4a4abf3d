#pragma once
#include <string>
#include <vector>

namespace dorkat {

// Lines kept in ascending case-insensitive order, as a sorted list box keeps
// its items; a line equal to earlier ones goes after them. Read from the
// back for descending order.
class SortedTextList {
public:
    void Add(std::string line);
    // Replaces the contents by these lines in sorted order (equal lines keep
    // their given order), for lists built in one go.
    void Assign(std::vector<std::string> lines);
    // The order Assign gives these lines, as positions into `lines`, for
    // callers that keep their lines elsewhere (large lists built in one go).
    static std::vector<std::uint32_t> SortOrder(const std::vector<std::string_view>& lines);
    // The same into `order`, reusing its storage.
    static void SortOrder(const std::vector<std::string_view>& lines, std::vector<std::uint32_t>& order);
    void Clear() { lines_.clear(); }
    // Takes out the line at position i (0-based).
    void RemoveAt(int i) { lines_.erase(lines_.begin() + i); }
    bool Empty() const { return lines_.empty(); }
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int i) const { return lines_[static_cast<size_t>(i)]; }
    const std::vector<std::string>& Lines() const { return lines_; }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace dorkat
