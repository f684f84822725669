#pragma once

#include <platform/export.h>

/// The values of a frame, a title block or a parameter table, as a list of names and values that knows nothing of the
/// drawing. A `ZynDbPaperTableRecord` makes one, writes it back, and ends it with `ReleaseAttCollInfoObject`. This base
/// class itself holds nothing.
///
/// A getter hands out a text that the caller frees with `SysFreeString`. For an index or a name that is not there it
/// leaves its output alone.
class ZYN_API ZynAttCollInfoObject {
 public:
  /// Empties the list, and forgets that it was changed and whether it was a frame's or a title block's.
  virtual void init();
  virtual int getAttributesCount();
  virtual void getAttributeName(wchar_t*& name, int index);
  /// Of the first entry that has the name, in any case of letters.
  virtual void getAttributeValue(wchar_t*& value, const wchar_t* name);
  /// Marks the list as changed, also when the value is the one that it had.
  virtual void setAttributeValue(const wchar_t* value, int index);
};
