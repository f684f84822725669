#pragma once

namespace ZynDb {

enum OpenMode : int {
  kOpenForRead = 0,
  kOpenForWrite = 1,
  kOpenForNotify = 2,
};

/// In hundredths of a millimetre.
enum LineWeight : int {
  kLineWeightNone = -3,
  kLineWeightByBlock = -2,
  kLineWeightByLayer = -1,
  kLineWeight000 = 0,
  kLineWeight005 = 5,
  kLineWeight009 = 9,
  kLineWeight013 = 13,
  kLineWeight015 = 15,
  kLineWeight018 = 18,
  kLineWeight020 = 20,
  kLineWeight025 = 25,
  kLineWeight030 = 30,
  kLineWeight035 = 35,
  kLineWeight040 = 40,
  kLineWeight050 = 50,
  kLineWeight053 = 53,
  kLineWeight060 = 60,
  kLineWeight070 = 70,
  kLineWeight080 = 80,
  kLineWeight090 = 90,
  kLineWeight100 = 100,
  kLineWeight106 = 106,
  kLineWeight120 = 120,
  kLineWeight140 = 140,
  kLineWeight158 = 158,
  kLineWeight200 = 200,
  kLineWeight211 = 211,
};

enum Visibility : int {
  kEntityVisible = 0,
  kEntityInvisible = 1,
};

/// Which point of a text lies at its position.
enum TextHorzMode : int {
  kTextAtLeft = 0,
  kTextAtRight = 2,
  kTextAtCenter = 4,
};

enum TextVertMode : int {
  kTextAtBottom = 1,
  kTextAtMiddle = 2,
  kTextAtTop = 3,
};

/// Whether a line with taller characters may take more room than the line spacing gives it.
enum LineSpacingStyle : int {
  kLineSpacingMinimum = 1,
  kLineSpacingFixed = 2,
};

/// Which of two curves counts as running on beyond its ends.
enum Intersect : int {
  kIntersectAsIs = 0,
  kIntersectExtendThis = 1,
  kIntersectExtendOther = 2,
  kIntersectExtendBoth = 3,
};

/// The kind of point to snap to. No entity of the library offers snap points, so none tells kinds apart.
enum OsnapMode : int {
  kSnapAny = 0,
};

/// Saving writes the native file's present version; it refuses any other value.
enum ZynDbJvrVersion : int {
  kJvrCurrent = 0,
};

/// The version of an exported DWG file. Any other value exports as `kDwgDefault` does.
enum ZynDbDwgVersion : int {
  kDwgDefault = 0,
  kDwgVersion23 = 23,
  kDwgVersion25 = 25,
  kDwgVersion27 = 27,
  kDwgVersion31 = 31,
};

/// What cloning does with a record whose name the target already has. The host decides, whatever the value.
enum DuplicateRecordCloning : int {
  kDuplicatesLeftToHost = 0,
};

/// The occasion of a deep clone. Every id mapping answers the same.
enum DeepCloneType : int {
  kCloneGeneral = 7,
};

}  // namespace ZynDb
