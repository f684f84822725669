#include "host/objects/stored_list.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace zynhost {
namespace {

static_assert(sizeof(long) == sizeof(std::int64_t), "the words of a name are stored as they lie");

/// How many bytes of a node's value are in use, where it points to nothing.
std::size_t plainSize(int code) {
  switch (groupCodeValueType(code)) {
    case kResValReal:
      return sizeof(resbuf::Value::real);
    case kResValShort:
      return sizeof(resbuf::Value::int16);
    case kResValLong:
      return sizeof(resbuf::Value::int32);
    case kResValName:
      return sizeof(resbuf::Value::name);
    case kResValPoint3d:
      return sizeof(resbuf::Value::point);
    default:
      return 0;
  }
}

}  // namespace

std::optional<StoredNode> StoredNode::of(const resbuf& node) {
  StoredNode stored;
  stored.code_ = node.code;
  std::memcpy(&stored.plain_, &node.value, plainSize(node.code));
  if (zyn::carriesString(node.code) && node.value.string) stored.text_ = node.value.string;
  if (node.code == kResValBinary && node.value.binary.length != 0) {
    const ResBinary& chunk = node.value.binary;
    if (chunk.length < 0 || !chunk.bytes) return std::nullopt;
    stored.chunk_.assign(chunk.bytes, chunk.bytes + chunk.length);
  }
  return stored;
}

void StoredNode::fields(Archive& archive) {
  archive(code_);
  if (zyn::carriesString(code_)) {
    archive(text_);
  } else if (code_ == kResValBinary) {
    archive(chunk_);
    archive.require(std::in_range<std::int16_t>(chunk_.size()));
  } else {
    archive.bytes(&plain_, plainSize(code_));
  }
}

bool StoredNode::appendTo(zyn::ResbufList& list) const {
  // The list copies what the value points to, and never writes to it.
  resbuf::Value value = plain_;
  if (text_) value.string = const_cast<wchar_t*>(text_->c_str());
  if (!chunk_.empty()) value.binary = {static_cast<std::int16_t>(chunk_.size()), const_cast<char*>(chunk_.data())};
  return list.append(code_, value);
}

std::optional<StoredList> storedListOf(const resbuf* list) {
  StoredList nodes;
  for (const resbuf* node = list; node; node = node->next) {
    std::optional<StoredNode> stored = StoredNode::of(*node);
    if (!stored) return std::nullopt;
    nodes.push_back(std::move(*stored));
  }
  return nodes;
}

HRESULT answer(const StoredList& nodes, resbuf** out) {
  zyn::ResbufList list;
  for (const StoredNode& node : nodes) {
    if (!node.appendTo(list)) return E_OUTOFMEMORY;
  }
  *out = list.detach();
  return S_OK;
}

}  // namespace zynhost
