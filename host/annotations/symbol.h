#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <platform/interfaces/symbol_codes.h>
#include <platform/interfaces/symbols.h>

#include "host/annotations/annotation.h"
#include "host/annotations/strokes.h"
#include "host/objects/point_list.h"
#include "host/objects/ref_point.h"
#include "host/tables/style.h"

namespace zynhost {

/// An engineering symbol, whose style is a `StyleClass`. A point that is optional has not been set yet: it reads as the
/// origin, but is no grip and stays behind in a transformation.
template <class Interface, class StyleClass>
class Symbol : public Implements<Annotation, Interface> {
 public:
  void fields(Archive& archive) override {
    Annotation::fields(archive);
    archive(style_);
  }

  HRESULT getStyle(typename Interface::Style** out) override { return handOut(style_, out); }
  HRESULT setStyle(typename Interface::Style* style) override { return this->relink(style_, style); }
  HRESULT setPaperScale(double scale) override { return this->changePaperScale(scale); }

 protected:
  /// May be null.
  StyleClass* style() const { return style_.get(); }
  /// Multiplies the style's sizes.
  virtual double scale() const { return this->paperScale(); }
  virtual void trace(Strokes& strokes) const = 0;

  void describe(gfx::DisplayList& list, const Nesting&) const final {
    Strokes strokes(list, lookOf(style_ ? style_->look() : SymbolLook{}, scale()));
    trace(strokes);
  }

 private:
  Link<StyleClass> style_;
};

inline void addIfSet(std::vector<geo::Vec3*>& points, std::optional<geo::Vec3>& point) {
  if (point) points.push_back(&*point);
}

/// The points in the drawing plane, without those that only repeat the one before.
std::vector<geo::Vec2> pathThrough(const std::vector<geo::Vec3>& points);

/// A symbol with a start point, and leader points that follow it.
template <class Interface, class StyleClass>
class LeaderSymbol : public Symbol<Interface, StyleClass> {
 public:
  void fields(Archive& archive) override {
    Symbol<Interface, StyleClass>::fields(archive);
    archive(start_, leader_);
  }
  /// A start point that is among the leader points too is one grip.
  std::vector<geo::Vec3> grips() const override {
    std::vector<geo::Vec3> grips = Annotation::grips();
    grips.erase(std::unique(grips.begin(), grips.end()), grips.end());
    return grips;
  }

  HRESULT getStartPoint(IKwRefPoint** out) override { return answer(start_.value_or(geo::Vec3{}), out); }
  HRESULT setStartPoint(IKwRefPoint* point) override { return this->change(start_, valueOf(point)); }
  HRESULT getLeaderPoints(IKwGePointList** out) override { return answer(leader_, out); }
  HRESULT setLeaderPoints(IKwGePointList* points) override { return this->change(leader_, valueOf(points)); }

 protected:
  /// Whether the first leader point is the place of the start point, rather than the point after it.
  virtual bool listsStart() const { return false; }
  /// The leader, from its start on.
  std::vector<geo::Vec2> path() const {
    std::vector<geo::Vec3> all = leader_;
    if (start_ && listsStart() && !all.empty()) all.erase(all.begin());
    if (start_) all.insert(all.begin(), *start_);
    return pathThrough(all);
  }

  std::vector<geo::Vec3*> points() override {
    std::vector<geo::Vec3*> all;
    addIfSet(all, start_);
    for (geo::Vec3& point : leader_) all.push_back(&point);
    return all;
  }

 private:
  std::optional<geo::Vec3> start_;
  std::vector<geo::Vec3> leader_;
};

/// A symbol that stands on a surface, unless it has been given a leader.
template <class Interface, class StyleClass>
class SurfaceSymbol : public LeaderSymbol<Interface, StyleClass> {
 public:
  void fields(Archive& archive) override {
    LeaderSymbol<Interface, StyleClass>::fields(archive);
    archive(angle_, hasLeader_, leaderStart_, hideFlag_, upCaption_, downCaption_);
  }

  HRESULT getLeaderLine(VARIANT_BOOL* out) override { return answer(hasLeader_, out); }
  HRESULT setLeaderLine(VARIANT_BOOL on) override { return this->change(hasLeader_, on); }
  HRESULT getLeaderStartMode(std::int16_t* out) override { return answer(leaderStart_, out); }
  HRESULT setLeaderStartMode(std::int16_t code) override { return this->change(leaderStart_, code); }
  HRESULT getUpCaption(BSTR* out) override { return answer(upCaption_, out); }
  HRESULT setUpCaption(BSTR text) override { return this->change(upCaption_, text); }
  HRESULT getDownCaption(BSTR* out) override { return answer(downCaption_, out); }
  HRESULT setDownCaption(BSTR text) override { return this->change(downCaption_, text); }
  HRESULT getHideFlag(std::uint8_t* out) override { return answer(hideFlag_, out); }
  HRESULT setHideFlag(std::uint8_t flag) override { return this->change(hideFlag_, flag); }

 protected:
  /// The symbol stands to the left of its angle's direction, and so has to turn round to keep its side in a mirror.
  void followPoints(const geo::Affine& map) override {
    const geo::Vec2 along = map.vector(geo::direction(angle_));
    angle_ = geo::angleOf(map.mirrors() ? -along : along);
  }

  double angle_ = 0;
  bool hasLeader_ = false;
  std::int16_t leaderStart_ = zyn::symbol::kUsualStart;
  std::wstring upCaption_;
  std::wstring downCaption_;

 private:
  std::uint8_t hideFlag_ = 0;
};

/// How a leader with a `zyn::symbol::LeaderStart` begins.
Strokes::Tip tipFor(std::int16_t leaderStart);

/// The angle that a `zyn::symbol::Direction` stands for.
double angleFor(std::int16_t direction);

}  // namespace zynhost
