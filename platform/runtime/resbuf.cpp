/*
 * Sorts group codes into kinds by a table, and from the kind decides which nodes of a list own
 * heap memory. Appending copies a value word for word and then swaps its string or chunk pointer
 * for a `malloc` copy; the destructor frees by the same tests. `ownValue` and `freeValue` must
 * therefore agree on every code, or memory leaks or a number is freed as a pointer.
 */
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <new>

#include <platform/runtime/resbuf.h>

namespace {

struct CodeRange {
  int first;
  int last;
  int kind;
};

// The first range that holds a code counts.
constexpr CodeRange kCodeRanges[] = {
    {0, 9, kResValString},     {16, 16, kResValShort},      {18, 18, kResValShort},     {10, 17, kResValPoint3d},
    {27, 27, kResValReal},     {38, 59, kResValReal},       {60, 79, kResValShort},     {90, 99, kResValLong},
    {100, 102, kResValString}, {105, 105, kResValString},   {110, 119, kResValPoint3d}, {140, 149, kResValReal},
    {170, 179, kResValShort},  {210, 219, kResValPoint3d},  {270, 299, kResValShort},   {300, 309, kResValString},
    {310, 369, kResValName},   {370, 389, kResValShort},    {390, 399, kResValName},    {400, 409, kResValShort},
    {410, 419, kResValString}, {1004, 1004, kResValBinary}, {999, 1009, kResValString}, {1010, 1013, kResValPoint3d},
    {1038, 1059, kResValReal}, {1060, 1070, kResValShort},  {1071, 1071, kResValLong},  {0, 4999, kResValNone},
};

/// These are kinds of their own, and carry a string all the same.
constexpr int kOtherStringCodes[] = {5020, -4};

/// Makes `block` point to a copy of its first `count` elements.
template <class T>
bool replaceByCopy(T*& block, std::size_t count) {
  void* copy = std::malloc(count * sizeof(T));
  if (copy) block = static_cast<T*>(std::memcpy(copy, block, count * sizeof(T)));
  return copy != nullptr;
}

// An empty chunk loses its pointer, which would otherwise still be the caller's when `freeValue`
// frees it.
bool ownChunk(ResBinary& chunk) {
  if (chunk.length > 0) return chunk.bytes && replaceByCopy(chunk.bytes, chunk.length);
  chunk.bytes = nullptr;
  return chunk.length == 0;
}

/// Makes a node whose value was copied word for word independent of the original.
bool ownValue(resbuf& node) {
  if (node.code == kResValBinary) return ownChunk(node.value.binary);
  if (!zyn::carriesString(node.code) || !node.value.string) return true;
  return replaceByCopy(node.value.string, std::wcslen(node.value.string) + 1);
}

void freeValue(const resbuf& node) {
  if (node.code == kResValBinary) std::free(node.value.binary.bytes);
  if (zyn::carriesString(node.code)) std::free(node.value.string);
}

}  // namespace

int groupCodeValueType(int code) {
  // Order matters where ranges overlap: 16 is a short although 10 to 17 are points, and 1004 is
  // binary although 999 to 1009 are strings. Code 20 falls through to the last row, while -4 and
  // 5005 match no row and come back unchanged.
  for (const CodeRange& range : kCodeRanges) {
    if (code >= range.first && code <= range.last) return range.kind;
  }
  return code;
}

namespace zyn {

bool carriesString(int code) {
  return groupCodeValueType(code) == kResValString ||
         std::count(std::begin(kOtherStringCodes), std::end(kOtherStringCodes), code) != 0;
}

ResbufList::~ResbufList() {
  while (first_) {
    freeValue(*first_);
    // The exchange reads `next` and moves `first_` on before the node is deleted.
    delete std::exchange(first_, first_->next);
  }
}

bool ResbufList::append(int code, const resbuf::Value& value) {
  // Without this check the cast would wrap, turning 70000 into 4464.
  if (!std::in_range<std::int16_t>(code)) return false;
  auto* node = new (std::nothrow) resbuf{nullptr, static_cast<std::int16_t>(code), value};
  // A failed copy leaves the pointer as the caller's, so only the node is deleted, not its value.
  if (!node || !ownValue(*node)) {
    delete node;
    return false;
  }
  link(node);
  return true;
}

// For a list taken over, `last_` starts at the first node, so the first append walks to the end;
// later ones find it at once.
void ResbufList::link(resbuf* node) {
  while (last_ && last_->next) last_ = last_->next;
  (last_ ? last_->next : first_) = node;
  last_ = node;
}

}  // namespace zyn
