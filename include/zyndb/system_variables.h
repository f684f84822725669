#pragma once

#include <platform/export.h>
#include <platform/runtime/error_status.h>
#include <zyndb/types.h>

/// The application's settings, as plain data of whoever makes the object. The setters ignore their second argument.
class ZYN_API ZynDbAppSystemVariables {
 public:
  bool attdia() const { return attdia_; }
  bool attreq() const { return attreq_; }
  bool blipmode() const { return blipmode_; }
  short delUsedObj() const { return delUsedObj_; }
  short coords() const { return coords_; }
  short statusbar() const { return statusbar_; }
  bool menubar() const { return menubar_; }
  bool appstatusbaruseicons() const { return appstatusbaruseicons_; }
  short dragmode() const { return dragmode_; }
  short pickstyle() const { return pickstyle_; }
  ZynDb::LineWeight lwdefault() const { return lwdefault_; }
  bool hpassoc() const { return hpassoc_; }

  Plenk::ErrorStatus setAttdia(bool value, bool = true) { return keep(attdia_, value); }
  Plenk::ErrorStatus setAttreq(bool value, bool = true) { return keep(attreq_, value); }
  Plenk::ErrorStatus setBlipmode(bool value, bool = true) { return keep(blipmode_, value); }
  Plenk::ErrorStatus setDelUsedObj(short value, bool = true) { return keep(delUsedObj_, value); }
  Plenk::ErrorStatus setCoords(short value, bool = true) { return keep(coords_, value); }
  Plenk::ErrorStatus setStatusbar(short value, bool = true) { return keep(statusbar_, value); }
  Plenk::ErrorStatus setMenubar(bool value, bool = true) { return keep(menubar_, value); }
  Plenk::ErrorStatus setAppStatusBarUseIcons(bool value, bool = true) { return keep(appstatusbaruseicons_, value); }
  Plenk::ErrorStatus setDragmode(short value, bool = true) { return keep(dragmode_, value); }
  Plenk::ErrorStatus setPickstyle(short value, bool = true) { return keep(pickstyle_, value); }
  Plenk::ErrorStatus setLwdefault(ZynDb::LineWeight value, bool = true) { return keep(lwdefault_, value); }
  Plenk::ErrorStatus setHpassoc(bool value, bool = true) { return keep(hpassoc_, value); }

  /// The object-snap mode lives in the host. Without one it reads 0, and setting it answers `kNotAvailable`.
  short osmode() const;
  Plenk::ErrorStatus setOsmode(short mode, bool = true);

 private:
  template <class T>
  static Plenk::ErrorStatus keep(T& field, T value) {
    field = value;
    return Plenk::kOk;
  }

  bool attdia_ = false;
  bool attreq_ = true;
  bool blipmode_ = false;
  short delUsedObj_ = -1;
  short coords_ = 0;
  short statusbar_ = 1;
  bool menubar_ = false;
  bool appstatusbaruseicons_ = true;
  short dragmode_ = 2;
  short pickstyle_ = 1;
  ZynDb::LineWeight lwdefault_ = ZynDb::kLineWeight025;
  bool hpassoc_ = true;
};
