#pragma once

#include <platform/component/unknown.h>

struct IKwDrawable;
struct IKwGeExtents;

/// What a drawing pass is for. Any other number counts as `kRegenPlain`.
enum RegenKind : long {
  kRegenPlain = 0,
  kRegenDetailed = 1,
  kRegenDetailedAgain = 2,
  kRegenPrinting = 3,
  kRegenPreview = 4,
  kRegenPicking = 5,
};

/// Something to draw into.
struct IKwDrawContext : IUnknown {
  static constexpr GUID kIid = "E7E2BEB8-1BA7-430C-AFA3-A21BFBB94AAE"_guid;

  virtual HRESULT getRegenKind(long* out) = 0;
  virtual HRESULT show(IKwDrawable* drawable) = 0;
};

struct IKwDrawable : IUnknown {
  static constexpr GUID kIid = "FF269923-A2A5-4655-A3E2-6782933215D7"_guid;

  /// A null context stands for the graphics system.
  virtual HRESULT draw(IKwDrawContext* context) = 0;
  virtual HRESULT regenerate() = 0;
  virtual HRESULT getBoundingBox(IKwGeExtents** out) = 0;
};

struct IKwView : IUnknown {
  static constexpr GUID kIid = "5A3C90E7-B14D-4C82-9F66-D208E7A1B53C"_guid;

  /// The part of the drawing to show from the next refresh on, by its lower left corner and its size.
  virtual HRESULT setWindow(double x, double y, double width, double height) = 0;
};

/// The mode of a refresh that follows a new window.
inline constexpr int kRefreshWindow = 2;

struct IKwViewManager : IUnknown {
  static constexpr GUID kIid = "E4716B28-03F9-4DA5-B7C1-6C9F52D0A84E"_guid;

  virtual HRESULT getCurrentView(IKwView** out) = 0;
  virtual HRESULT refresh(int mode) = 0;
};

struct IKwGraphicsSystem : IUnknown {
  static constexpr GUID kIid = "71C5E0B3-D82A-4769-A14F-0B9E6C3D58A7"_guid;

  virtual HRESULT begin() = 0;
  /// Fails outside `begin` and `end`.
  virtual HRESULT draw(int reserved, IKwDrawable* drawable) = 0;
  virtual HRESULT end() = 0;
  virtual HRESULT getViewManager(IKwViewManager** out) = 0;
};
