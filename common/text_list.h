#pragma once
// A list of texts kept compactly: every text's bytes in one buffer, and per text only where its
// bytes lie (8 bytes). Lists of hundreds of thousands of short values (a roster's fields, a grid's
// cells) then take about their own bytes plus 8 a text, not a string object and a block each.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class TextList {
 public:
  TextList() = default;

  std::size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }
  std::size_t bytes() const;  // of every text together
  // Text i; the view lives until the list next changes. i must be below size().
  std::string_view operator[](std::size_t i) const {
    const Slot& slot = slots_[i];
    return {bytes_.data() + slot.offset, slot.length};
  }

  void clear();
  // Room for `texts` more texts of `bytes` bytes in all, so filling the list moves nothing.
  void reserve(std::size_t texts, std::size_t bytes);
  // Gives back the room in the buffer that no text's bytes use (when it is more than a little).
  void shrinkToFit();
  void push_back(std::string_view text);
  void insert(std::size_t at, std::string_view text);  // at <= size()
  void set(std::size_t i, std::string_view text);      // i < size()
  void erase(std::size_t i);                           // i < size()
  // Removes every text whose flag is true (texts past the flags stay), in one pass.
  void eraseFlagged(const std::vector<bool>& which);
  // New texts at the end are empty.
  void resize(std::size_t count);
  // Puts the texts in a new order: text k becomes what text order[k] was. `order` is a
  // permutation of 0 .. size() - 1.
  void reorder(const std::vector<std::size_t>& order);

  // The index of the first text equal to `text`, or -1.
  long long find(std::string_view text) const;
  std::vector<std::string> strings() const;
  static TextList from(const std::vector<std::string>& texts);

  bool operator==(const TextList& other) const;

  // A stamp that changes at every change of the list and is never the same for two lists of
  // different texts: a copy made of the texts is up to date while the stamp is what it was.
  // The stamp is drawn when it is asked for after a change, so filling a list text by text costs
  // no stamp per text.
  std::uint64_t stamp() const;

 private:
  struct Slot {
    std::uint32_t offset = 0, length = 0;
  };
  Slot store(std::string_view text);
  void compactIfWasteful();
  void compact();
  void touch() { stamp_ = unstamped; }  // a new stamp, drawn when it is asked for
  static constexpr std::uint64_t unstamped = ~std::uint64_t{0};

  std::string bytes_;
  std::vector<Slot> slots_;
  std::size_t unused_ = 0;           // bytes of texts replaced or removed, still in the buffer
  mutable std::uint64_t stamp_ = 0;  // 0: empty, as made
};

}  // namespace common
