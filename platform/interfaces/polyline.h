#pragma once

#include <platform/interfaces/collections.h>
#include <platform/interfaces/curves.h>

/// A point with the shape of the segment that leaves it. It is a value: lists and polylines take and hand out copies.
struct IKwPolylineVertex : IUnknown {
  static constexpr GUID kIid = "848D735E-1B10-49BA-A221-A3C7A719F794"_guid;

  virtual HRESULT setPoint(double x, double y, double z) = 0;
  virtual HRESULT getBulge(double* out) = 0;
  virtual HRESULT setBulge(double bulge) = 0;
  virtual HRESULT getStartWidth(double* out) = 0;
  virtual HRESULT setStartWidth(double width) = 0;
  virtual HRESULT getEndWidth(double* out) = 0;
  virtual HRESULT setEndWidth(double width) = 0;
};

struct IKwPolylineVertexList : IKwListOf<IKwPolylineVertex> {
  static constexpr GUID kIid = "0866BCD8-D360-4E44-AAF2-4EE84BF5AD85"_guid;

  virtual HRESULT addHead(IKwPolylineVertex* vertex, int reserved) = 0;
  virtual HRESULT addTail(IKwPolylineVertex* vertex, int reserved) = 0;
};

/// An operation on a vertex that is not there fails.
struct IKwDbPolyline : virtual IKwDbCurve {
  static constexpr GUID kIid = "D86C5DFB-DDE8-4CD0-83AE-2C40FE5D674D"_guid;

  virtual HRESULT getVertexCount(unsigned* out) = 0;
  /// Drops the last vertices, or adds some at the origin.
  virtual HRESULT setVertexCount(unsigned count) = 0;
  /// As `setVertexCount`; unless they are to be kept, all vertices are dropped first.
  virtual HRESULT reset(VARIANT_BOOL keepVertices, unsigned count) = 0;
  virtual HRESULT getVertexPoint(unsigned index, IKwGePoint3d** out) = 0;
  /// Keeps the vertex's bulge and widths.
  virtual HRESULT setVertexPoint(unsigned index, IKwGePoint3d* point) = 0;
  virtual HRESULT getVertex(unsigned index, IKwPolylineVertex** out) = 0;
  virtual HRESULT setVertex(unsigned index, IKwPolylineVertex* vertex) = 0;
  /// What is added to the list is the polyline's at the latest when the list has been handed back.
  virtual HRESULT getVertexList(IKwPolylineVertexList** out) = 0;
  virtual HRESULT setVertexList(IKwPolylineVertexList* list) = 0;

  virtual HRESULT setClosed(VARIANT_BOOL closed) = 0;
  virtual HRESULT hasBulges(VARIANT_BOOL* out) = 0;
  virtual HRESULT hasWidth(VARIANT_BOOL* out) = 0;
  virtual HRESULT getConstantWidth(double* out) = 0;
  virtual HRESULT setConstantWidth(double width) = 0;
  /// Segment s, counted from 1, leaves vertex s - 1. It answers `IKwDbLine` or `IKwDbArc`.
  virtual HRESULT getSegment(unsigned number, IKwDbCurve** out) = 0;
};
