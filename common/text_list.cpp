#include "common/text_list.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <new>

namespace common {

namespace {
constexpr std::size_t mostBytes = std::numeric_limits<std::uint32_t>::max();
std::atomic<std::uint64_t> lastStamp{0};
}  // namespace

std::uint64_t TextList::stamp() const {
  if (stamp_ == unstamped) stamp_ = ++lastStamp;
  return stamp_;
}

void TextList::clear() {
  touch();
  // The room goes too: a list emptied of a large roster should not keep holding its memory.
  std::string().swap(bytes_);
  std::vector<Slot>().swap(slots_);
  unused_ = 0;
}

std::size_t TextList::bytes() const { return bytes_.size() - unused_; }

void TextList::reserve(std::size_t texts, std::size_t bytes) {
  slots_.reserve(slots_.size() + texts);
  bytes_.reserve(std::min(bytes_.size() + bytes, mostBytes));
}

void TextList::shrinkToFit() {
  compactIfWasteful();
  // A little room to spare is not worth a copy of the whole list; room for more texts stays.
  if (bytes_.capacity() > bytes_.size() + bytes_.size() / 8) bytes_.shrink_to_fit();
}

TextList::Slot TextList::store(std::string_view text) {
  if (text.empty()) return {};
  if (bytes_.size() + text.size() > mostBytes) {
    // Offsets are 32 bits: first take back the room of replaced texts; past that the list holds
    // no more, as when memory runs out.
    compact();
    if (bytes_.size() + text.size() > mostBytes) throw std::bad_alloc();
  }
  const Slot slot{static_cast<std::uint32_t>(bytes_.size()),
                  static_cast<std::uint32_t>(text.size())};
  bytes_.append(text);
  return slot;
}

void TextList::compactIfWasteful() {
  // Replaced texts leave their bytes behind; once they are half the buffer, the live texts are
  // copied into a fresh one.
  if (unused_ > 4096 && unused_ >= bytes_.size() / 2) compact();
}

void TextList::compact() {
  if (unused_ == 0) return;
  std::string live;
  live.reserve(bytes_.size() - std::min(unused_, bytes_.size()));
  for (Slot& slot : slots_) {
    if (slot.length == 0) continue;
    const auto offset = static_cast<std::uint32_t>(live.size());
    live.append(bytes_, slot.offset, slot.length);
    slot.offset = offset;
  }
  bytes_.swap(live);
  unused_ = 0;
}

void TextList::push_back(std::string_view text) {
  touch();
  const Slot slot = store(text);
  slots_.push_back(slot);
}

void TextList::insert(std::size_t at, std::string_view text) {
  touch();
  const Slot slot = store(text);
  slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), slot);
}

void TextList::set(std::size_t i, std::string_view text) {
  touch();
  Slot& slot = slots_[i];
  if (text.size() <= slot.length) {  // fits where the old text was
    // The text may be a view into this list's own bytes.
    if (!text.empty()) std::char_traits<char>::move(&bytes_[slot.offset], text.data(), text.size());
    unused_ += slot.length - text.size();
    slot.length = static_cast<std::uint32_t>(text.size());
    if (text.empty()) slot.offset = 0;
    return;
  }
  unused_ += slot.length;
  const std::less<const char*> before;
  if (!before(text.data(), bytes_.data()) && before(text.data(), bytes_.data() + bytes_.size())) {
    const std::string copy(text);  // a view into this buffer would not survive its growth
    slots_[i] = store(copy);
  } else {
    slots_[i] = store(text);
  }
  compactIfWasteful();
}

void TextList::erase(std::size_t i) {
  touch();
  unused_ += slots_[i].length;
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
  compactIfWasteful();
}

void TextList::eraseFlagged(const std::vector<bool>& which) {
  touch();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (i < which.size() && which[i]) {
      unused_ += slots_[i].length;
      continue;
    }
    slots_[kept++] = slots_[i];
  }
  slots_.resize(kept);
  compactIfWasteful();
}

void TextList::resize(std::size_t count) {
  touch();
  for (std::size_t i = count; i < slots_.size(); ++i) unused_ += slots_[i].length;
  slots_.resize(count);
  compactIfWasteful();
}

void TextList::reorder(const std::vector<std::size_t>& order) {
  touch();
  std::vector<Slot> moved;
  moved.reserve(order.size());
  for (std::size_t at : order) moved.push_back(slots_[at]);
  slots_.swap(moved);
}

long long TextList::find(std::string_view text) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if ((*this)[i] == text) return static_cast<long long>(i);
  return -1;
}

std::vector<std::string> TextList::strings() const {
  std::vector<std::string> texts;
  texts.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) texts.emplace_back((*this)[i]);
  return texts;
}

TextList TextList::from(const std::vector<std::string>& texts) {
  std::size_t bytes = 0;
  for (const std::string& text : texts) bytes += text.size();
  TextList list;
  list.reserve(texts.size(), bytes);
  for (const std::string& text : texts) list.push_back(text);
  return list;
}

bool TextList::operator==(const TextList& other) const {
  if (size() != other.size()) return false;
  for (std::size_t i = 0; i < size(); ++i)
    if ((*this)[i] != other[i]) return false;
  return true;
}

}  // namespace common
