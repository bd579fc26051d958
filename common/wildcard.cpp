#include "common/wildcard.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace common {

namespace {

std::size_t byte(char c) { return static_cast<unsigned char>(c); }

// Ignoring case, a list that takes a letter takes it in either case.
void addOtherCase(std::bitset<256>& members) {
  for (char c = 'a'; c <= 'z'; ++c) {
    const char upper = static_cast<char>(c - 'a' + 'A');
    if (members.test(byte(c)) || members.test(byte(upper))) {
      members.set(byte(c));
      members.set(byte(upper));
    }
  }
}

}  // namespace

// A text matches when the run of steps before the first star matches its start, the run after
// the last star its end, and each run between two stars is found, in order, in what lies between,
// each as far left as it can be: every step but a star takes exactly one character, so the
// leftmost place of a run never spoils a match that a place further right would give. Each run is
// looked for once, from where the one before it ended: a run of plain characters with a
// substring search (Boyer-Moore, linear), any other run by bit masks (one bit a step, all the
// places a run may have begun kept at once), so the text is gone through once.
struct Pattern::Searches {
  struct Run {
    std::size_t first = 0, count = 0;  // its steps in tokens_
    std::string plain;                 // the characters of a run of plain ones, else ""
    std::size_t words = 0;             // bit masks: 64-bit words a character
    std::vector<std::uint64_t> masks;  // for each byte, the steps that accept it
    std::optional<std::boyer_moore_searcher<const char*>> searcher;
  };
  std::size_t head = 0, tail = 0;  // the steps before the first star and after the last one
  bool starred = false;
  std::vector<Run> runs;  // the runs between stars, in order

  // Where `run` first lies whole within text[from, to), or npos.
  std::size_t find(const Run& run, std::string_view text, std::size_t from, std::size_t to) const {
    if (to < from || to - from < run.count) return std::string_view::npos;
    if (!run.plain.empty()) {
      if (run.count == 1) {
        const std::size_t at = text.substr(0, to).find(run.plain[0], from);
        return at;
      }
      const char* begin = text.data() + from;
      const char* end = text.data() + to;
      const auto found = (*run.searcher)(begin, end);
      return found.first == end ? std::string_view::npos
                                : static_cast<std::size_t>(found.first - text.data());
    }
    const std::size_t last = run.count - 1, top = last / 64;
    const std::uint64_t done = std::uint64_t{1} << (last % 64);
    if (run.words == 1) {
      std::uint64_t state = 0;
      for (std::size_t i = from; i < to; ++i) {
        state = ((state << 1) | 1) & run.masks[static_cast<unsigned char>(text[i])];
        if ((state & done) != 0) return i - last;
      }
      return std::string_view::npos;
    }
    std::vector<std::uint64_t> state(run.words, 0);
    for (std::size_t i = from; i < to; ++i) {
      const std::uint64_t* mask = &run.masks[static_cast<unsigned char>(text[i]) * run.words];
      std::uint64_t carry = 1;
      for (std::size_t w = 0; w < run.words; ++w) {
        const std::uint64_t next = (state[w] << 1) | carry;
        carry = state[w] >> 63;
        state[w] = next & mask[w];
      }
      if ((state[top] & done) != 0) return i - last;
    }
    return std::string_view::npos;
  }
};

// Inside brackets every character stands for itself except: `!` first negates the list; `-`
// between two characters is a range (a range whose ends are the wrong way round accepts nothing);
// `-` first or last is itself; `]` ends the list, except when it comes first (right after `[` or
// `[!`), where it is a member: "[]]" matches "]", "[!]]" anything but "]". Ignoring case, the
// list's letters are taken in both cases before it is negated.
Pattern::Pattern(std::string_view pattern, LetterCase letterCase) {
  const bool ignoreCase = letterCase == LetterCase::Ignored;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '*') {
      if (tokens_.empty() || tokens_.back().kind != Token::Star)
        tokens_.push_back({Token::Star, {}});
    } else if (c == '?') {
      tokens_.push_back({Token::Any, {}});
    } else if (c == '#') {
      tokens_.push_back({Token::Digit, {}});
    } else if (c == '[') {
      std::size_t j = i + 1;
      const bool negated = j < pattern.size() && pattern[j] == '!';
      if (negated) ++j;
      const std::size_t first = j;
      std::bitset<256> members;
      bool closed = false;
      for (; j < pattern.size(); ++j) {
        const char m = pattern[j];
        if (m == ']' && j > first) {
          closed = true;
          break;
        }
        if (j + 2 < pattern.size() && pattern[j + 1] == '-' && pattern[j + 2] != ']') {
          for (std::size_t k = byte(m); k <= byte(pattern[j + 2]); ++k) members.set(k);
          j += 2;
        } else {
          members.set(byte(m));
        }
      }
      if (!closed) {
        tokens_.clear();
        valid_ = false;
        return;
      }
      if (ignoreCase) addOtherCase(members);
      if (negated) members.flip();
      tokens_.push_back({Token::Set, members});
      i = j;
    } else {
      std::bitset<256> one;
      one.set(byte(c));
      if (ignoreCase) addOtherCase(one);
      const int plain = one.count() == 1 ? static_cast<int>(byte(c)) : -1;
      tokens_.push_back({Token::Set, one, plain});
    }
  }
  makeSearches();
}

void Pattern::makeSearches() {
  auto searches = std::make_shared<Searches>();
  std::vector<std::size_t> stars;
  for (std::size_t t = 0; t < tokens_.size(); ++t)
    if (tokens_[t].kind == Token::Star) stars.push_back(t);
  searches->starred = !stars.empty();
  if (searches->starred) {
    searches->head = stars.front();
    searches->tail = tokens_.size() - stars.back() - 1;
    for (std::size_t s = 0; s + 1 < stars.size(); ++s) {
      Searches::Run run;
      run.first = stars[s] + 1;
      run.count = stars[s + 1] - run.first;  // never 0: stars in a row are one
      bool plain = true;
      for (std::size_t k = 0; k < run.count && plain; ++k) {
        const Token& step = tokens_[run.first + k];
        plain = step.plain >= 0;
        if (plain) run.plain += static_cast<char>(step.plain);
      }
      if (!plain) {
        run.plain.clear();
        run.words = (run.count + 63) / 64;
        run.masks.assign(256 * run.words, 0);
        for (std::size_t k = 0; k < run.count; ++k)
          for (std::size_t c = 0; c < 256; ++c)
            if (accepts(run.first + k, static_cast<char>(c)))
              run.masks[c * run.words + k / 64] |= std::uint64_t{1} << (k % 64);
      }
      searches->runs.push_back(std::move(run));
    }
    // The searchers hold where the characters lie, so they are made once the runs stay put.
    for (Searches::Run& run : searches->runs)
      if (run.plain.size() > 1)
        run.searcher.emplace(run.plain.data(), run.plain.data() + run.plain.size());
  }
  searches_ = std::move(searches);
}

bool Pattern::accepts(std::size_t token, char c) const {
  const Token& step = tokens_[token];
  switch (step.kind) {
    case Token::Any:
      return true;
    case Token::Digit:
      return c >= '0' && c <= '9';
    case Token::Set:
      return step.members.test(byte(c));
    case Token::Star:
      break;
  }
  return false;
}

bool Pattern::matchesAt(std::size_t first, std::size_t count, std::string_view text) const {
  for (std::size_t k = 0; k < count; ++k)
    if (!accepts(first + k, text[k])) return false;
  return true;
}

bool Pattern::matches(std::string_view text) const {
  if (!valid_) return false;
  const Searches& searches = *searches_;
  if (!searches.starred) return text.size() == tokens_.size() && matchesAt(0, tokens_.size(), text);
  if (text.size() < searches.head + searches.tail) return false;
  const std::size_t end = text.size() - searches.tail;
  if (!matchesAt(0, searches.head, text) ||
      !matchesAt(tokens_.size() - searches.tail, searches.tail, text.substr(end)))
    return false;
  std::size_t from = searches.head;
  for (const Searches::Run& run : searches.runs) {
    const std::size_t at = searches.find(run, text, from, end);
    if (at == std::string_view::npos) return false;
    from = at + run.count;
  }
  return true;
}

bool isValidPattern(std::string_view pattern) { return Pattern(pattern).valid(); }

bool wildcardMatch(std::string_view text, std::string_view pattern) {
  return Pattern(pattern).matches(text);
}

}  // namespace common
