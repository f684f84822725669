#pragma once

#include <cstdint>

#include <platform/interfaces/tables.h>

struct IKwDbTextStyleTableRecord;

struct IKwDbRoughStyleTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "D460E938-5A3E-4FC3-9238-67B422E64272"_guid;

  virtual HRESULT getTextStyle(IKwDbTextStyleTableRecord** out) = 0;
  virtual HRESULT getTextHeight(double* out) = 0;
  /// The heights of the tick's short and long leg, which the scale multiplies.
  virtual HRESULT getSymbolHeight1(double* out) = 0;
  virtual HRESULT getSymbolHeight2(double* out) = 0;
  virtual HRESULT getScale(double* out) = 0;
};

struct IKwDbDatumStyleTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "D6B48A85-2400-4FB3-A4AB-681C9E57FC32"_guid;

  /// The forms of the frame and of the foot, for a symbol that does not override them.
  virtual HRESULT getSymbolFrmStyle(std::int16_t* out) = 0;
  virtual HRESULT getSymbolStaStyle(std::int16_t* out) = 0;
};

// Of these styles the library knows the name alone.

struct IKwDbPartnoStyleTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "D048D7A0-90DF-4A50-8D0F-E95128E4624B"_guid;
};

struct IKwDbGeoTolStyleTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "CE94ED2B-CA18-4BFB-9A7E-873A58942535"_guid;
};

struct IKwDbWeldStyleTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "78A25ABA-58BA-434A-A95C-8211DF12BF3E"_guid;
};

struct IKwDbCutsStyleTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "12D416BE-9BA5-4E31-A64E-162D698978A0"_guid;
};

struct IKwDbLeaderStyleTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "8854583E-E18C-4CA4-82D6-C6E4F60EC31F"_guid;
};
