/*
 * Writes result buffer lists as one line of text, so that tests can compare extended data and
 * records with a literal, and passes lists the other way into objects. Lists that are read or
 * passed in are owned by a temporary `ResbufList`, which releases them once the statement is done.
 */
#include "tests/support/result_lists.h"

#include <sstream>
#include <string_view>

#include <gtest/gtest.h>

#include <platform/text/unicode.h>

namespace {

void print(std::ostream& out, const resbuf& node) {
  const resbuf::Value& value = node.value;
  const int kind = groupCodeValueType(node.code);
  out << node.code << ':';
  if (zyn::carriesString(node.code)) out << (value.string ? zyn::toUtf8(value.string) : "(null)");
  if (kind == kResValReal) out << value.real;
  if (kind == kResValShort) out << value.int16;
  if (kind == kResValLong) out << value.int32;
  if (kind == kResValName) out << value.name[0] << ',' << value.name[1];
  if (kind == kResValPoint3d) out << value.point[0] << ',' << value.point[1] << ',' << value.point[2];
  // The length is given explicitly, since binary data may contain zero bytes.
  if (kind == kResValBinary) out << std::string_view(value.binary.bytes, value.binary.length);
}

}  // namespace

std::string describe(const resbuf* list) {
  std::ostringstream out;
  // Seventeen digits tell any two different doubles apart, at the price that 0.1 shows as
  // 0.10000000000000001.
  out.precision(17);
  for (const resbuf* node = list; node; node = node->next) {
    if (node != list) out << ' ';
    print(out, *node);
  }
  return out.str();
}

std::string xDataOf(const ZynDbObject& object, const wchar_t* application) {
  return describe(zyn::ResbufList(object.xData(application)).get());
}

std::string contentsOf(const ZynDbXrecord& record) {
  resbuf* list = nullptr;
  EXPECT_EQ(record.rbChain(&list), Plenk::kOk);
  return describe(zyn::ResbufList(list).get());
}

Plenk::ErrorStatus setXData(ZynDbObject& object, resbuf* list) { return object.setXData(zyn::ResbufList(list).get()); }

Plenk::ErrorStatus setContents(ZynDbXrecord& record, resbuf* list) {
  // The list is dereferenced, so it must have at least one node.
  return record.setFromRbChain(*zyn::ResbufList(list).get());
}
