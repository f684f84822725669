#pragma once

// The named data that says what a block reference is to its sheet. It is kept under `CKwGlobalData::GetPqAppID`, unless
// said otherwise.

/// An integer: one of `TypeId`, or any other for a symbol.
inline constexpr const wchar_t* kTypeIdMark = L"TypeID";

enum TypeId : int {
  kTypeFrame = 2,
  kTypeTitleBlock = 3,
  kTypeParameterTable = 4,
  /// No part of the sheet, and no annotation either.
  kTypeUnscaled = 9,
};

/// On a frame, under `CKwGlobalData::GetKwAppID`: the point of the title block from the frame's position, at scale 1.
inline constexpr const wchar_t* kTitleBasePointMark = L"TitleBasePt";

/// On a parameter table, an integer: where it goes when the scale changes. Any other value means the upper left.
inline constexpr const wchar_t* kTablePlacementMark = L"KW_BOM_PARATABLETYPE";

enum TablePlacementCode : int {
  kPlacedFreely = 0,
  kPlacedUpperLeft = 1,
  kPlacedLowerLeft = 2,
};

// Either of these, whatever its value, makes a reference without a type an annotation.
inline constexpr const wchar_t* kDetailCommentMark = L"CommentsOfPartEnlarge";
inline constexpr const wchar_t* kRotatedSymbolMark = L"KW_SYM_RotateList";
