#pragma once

#include <cstdint>

#include <platform/interfaces/dimension.h>

struct IKwGePointList;
struct IKwRefPoint;

// The dimensions that say something at the end of a leader. Each `create` completes a new one. The bundled host has no
// use for the arguments that have no name.

struct IKwDbDimLeader : virtual IKwDbDimension {
  static constexpr GUID kIid = "52387FA8-63DB-4EE8-8D4B-5D035C3B89DD"_guid;

  virtual HRESULT startRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setStartRefPoint(IKwRefPoint* point) = 0;
  /// `points` is the object form of a point list, and `text` the leader text.
  virtual HRESULT create(IKwRefPoint* start, IUnknown* points, IKwGePoint3d* textPoint, const wchar_t* text,
                         IKwDbDimStyleTableRecord* style, std::int32_t, std::int32_t) = 0;
  virtual HRESULT leaderPointList(IKwGePointList** out) = 0;
  virtual HRESULT setLeaderPointList(IKwGePointList* points) = 0;
};

/// The manner of a centre hole that stands at its start point. In any other it stands at its dimension position.
inline constexpr std::int32_t kCenterHoleOnLeader = 0;

struct IKwDbDimCenterHole : virtual IKwDbDimension {
  static constexpr GUID kIid = "B9F0F533-217B-4973-B708-CBCA3B85B7C0"_guid;

  virtual HRESULT manner(std::int32_t* out) = 0;
  virtual HRESULT setManner(std::int32_t manner) = 0;
  virtual HRESULT drawArrow(VARIANT_BOOL* out) = 0;
  virtual HRESULT setDrawArrow(VARIANT_BOOL on) = 0;
  virtual HRESULT startRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setStartRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT angle(double* out) = 0;
  virtual HRESULT setAngle(double angle) = 0;
};

/// In degrees, as are all of a chamfer's angles.
inline constexpr double kUsualChamferAngle = 45;

struct IKwDbDimChamfer : virtual IKwDbDimension {
  static constexpr GUID kIid = "AD3DC298-54D3-460D-BD98-11C588A70D83"_guid;

  virtual HRESULT startRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setStartRefPoint(IKwRefPoint* point) = 0;
  virtual HRESULT angle(double* out) = 0;
  virtual HRESULT setAngle(double degrees) = 0;
  virtual HRESULT chamfer45Mode(std::int16_t* out) = 0;
  virtual HRESULT setChamfer45Mode(std::int16_t mode) = 0;
  virtual HRESULT create(IKwRefPoint* start, IKwRefPoint* end, IKwGePoint3d* location, IKwGePoint3d* textSide,
                         double degrees, double, const wchar_t* text, IKwDbDimStyleTableRecord* style,
                         VARIANT_BOOL arrow, std::int16_t mode) = 0;
  virtual HRESULT endRefPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setEndRefPoint(IKwRefPoint* point) = 0;
};

struct IKwDbDimCrdList : virtual IKwDbDimension {
  static constexpr GUID kIid = "A1AA0633-58B2-437D-9EA8-46C8298EBA92"_guid;

  virtual HRESULT startPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setStartPoint(IKwRefPoint* point) = 0;
  virtual HRESULT endPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setEndPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT leaderLine(VARIANT_BOOL* out) = 0;
  virtual HRESULT setLeaderLine(VARIANT_BOOL on) = 0;
  virtual HRESULT create(IKwRefPoint* start, IKwGePoint3d* end, IKwGePoint3d* textPoint, const wchar_t* text,
                         IKwDbDimStyleTableRecord* style, VARIANT_BOOL leaderLine) = 0;
};

/// Where a line points: into the first or the third quarter of the circle, or into one of the other two.
enum Quadrant : long { kQuadrantRising = 1, kQuadrantFalling = 2 };

/// What the slope and the taper share.
struct IKwDbRatioDimension : virtual IKwDbDimension {
  static constexpr GUID kIid = "5B0E7D34-91C6-4A58-B3F2-6D84A1C7E095"_guid;

  virtual HRESULT startPoint(IKwRefPoint** out) = 0;
  virtual HRESULT setStartPoint(IKwRefPoint* point) = 0;
  virtual HRESULT endPoint(IKwGePoint3d** out) = 0;
  virtual HRESULT setEndPoint(IKwGePoint3d* point) = 0;
  virtual HRESULT symbolDir(long* out) = 0;
  virtual HRESULT setSymbolDir(long direction) = 0;
  virtual HRESULT quadrant(long* out) = 0;
  virtual HRESULT setQuadrant(long quadrant) = 0;
  virtual HRESULT baseLinePoint(IKwRefPoint** out) = 0;
  virtual HRESULT setBaseLinePoint(IKwRefPoint* point) = 0;
  virtual HRESULT leaderLine(VARIANT_BOOL* out) = 0;
  virtual HRESULT setLeaderLine(VARIANT_BOOL on) = 0;
  /// `ratio` is the n of 1:n.
  virtual HRESULT create(IKwRefPoint* start, IKwGePoint3d* end, double textAngle, long symbolDir, long quadrant,
                         VARIANT_BOOL leaderLine, double ratio, const wchar_t* text, IKwDbDimStyleTableRecord* style,
                         IKwRefPoint* baseLinePoint, const wchar_t* prefix, const wchar_t* postfix,
                         const wchar_t* note) = 0;
  virtual HRESULT txtAng(double* out) = 0;
  virtual HRESULT setTxtAng(double angle) = 0;
  /// The direction in which the sign widens, which the quadrant alone does not tell: for a taper, the one along the
  /// base line in which the two lines draw apart; for a slope, the one along the text in which the measured line rises
  /// towards the text's upper side.
  virtual HRESULT setOpeningAngle(double angle) = 0;
};

struct IKwDbDimPitch : virtual IKwDbRatioDimension {
  static constexpr GUID kIid = "D8BE8241-2D5F-4523-9382-3215E3DB2A5E"_guid;
};

struct IKwDbDimTaper : virtual IKwDbRatioDimension {
  static constexpr GUID kIid = "C88A1E82-F12C-4B56-908F-431658DA9C65"_guid;
};
