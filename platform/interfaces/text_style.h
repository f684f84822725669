#pragma once

#include <platform/interfaces/tables.h>

struct IKwDbTextStyleTableRecord : virtual IKwDbRecord {
  static constexpr GUID kIid = "34211C44-4FF7-4629-93C3-FBCFE83B4D2B"_guid;

  /// The fonts for Western and for Chinese characters, and their width factors.
  virtual HRESULT efont(BSTR* out) = 0;
  virtual HRESULT setEFont(BSTR name) = 0;
  virtual HRESULT cfont(BSTR* out) = 0;
  virtual HRESULT setCFont(BSTR name) = 0;
  virtual HRESULT xScaleWest(double* out) = 0;
  virtual HRESULT setXScaleWest(double factor) = 0;
  virtual HRESULT xScaleChina(double* out) = 0;
  virtual HRESULT setXScaleChina(double factor) = 0;
  /// The horizontal interval factor.
  virtual HRESULT styleFactor(double* out) = 0;
  virtual HRESULT setStyleFactor(double factor) = 0;
  /// The vertical interval factor.
  virtual HRESULT yIntFac(double* out) = 0;
  virtual HRESULT setYIntFac(double factor) = 0;
  virtual HRESULT textSize(double* out) = 0;
  virtual HRESULT setTextSize(double height) = 0;
  virtual HRESULT obliquingAngle(double* out) = 0;
  virtual HRESULT setObliquingAngle(double angle) = 0;
};
