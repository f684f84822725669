/*
 * Exposes the properties of a text that refers to a curve, each as a getter and a setter over the
 * host's IKwDbCurveText interface. Getters open read access and setters write access for the
 * single call, and no value is kept in this class. Plain values pass through value and call,
 * references to other objects through id and setId, and the yes-or-no property through flag and
 * setFlag. The setters return the status that the access gives them.
 */
#include <platform/interfaces/ref_point.h>
#include <platform/interfaces/text.h>
#include <platform/interfaces/text_style.h>
#include <zyndb/curve_text.h>

#include "src/core/creation.h"
#include "src/entities/text_properties.h"

using namespace text_properties;

ZYN_DEFINE_CLASS(ZynDbCurveText, ZynDbEntity, "49C3031E-DECE-4313-85F3-496BC8C488AD"_guid)

namespace {

using Interface = IKwDbCurveText;

// Gives most setters kNotApplicable as their answer when the interface is missing. setContents and
// setReverseChar call writing directly and keep its default status.
Access<Interface> changing(ZynDbCurveText& text) { return writing<Interface>(text, Plenk::kNotApplicable); }

}  // namespace

ZynDbCurveText::ZynDbCurveText(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kCurveText); }

wchar_t* ZynDbCurveText::contents() const { return contentsOf<Interface>(*this); }

// The text goes through the shared helpers of text_properties, not through a plain property call
// as the other values do.
Plenk::ErrorStatus ZynDbCurveText::setContents(const wchar_t* contents) {
  return replaceContents(writing<Interface>(*this), contents);
}

ZynDbObjectId ZynDbCurveText::textStyle() const { return reading<Interface>(*this).id(&Interface::getTextStyle); }

Plenk::ErrorStatus ZynDbCurveText::setTextStyle(ZynDbObjectId style) {
  return changing(*this).setId(&Interface::setTextStyle, style);
}

double ZynDbCurveText::textHeight() const { return reading<Interface>(*this).value(&Interface::getTextHeight); }

// No range is checked on this side: a height of 0 or below goes to the host as given.
Plenk::ErrorStatus ZynDbCurveText::setTextHeight(double height) {
  return changing(*this).call(&Interface::setTextHeight, height);
}

ZynDbObjectId ZynDbCurveText::referencedCurve() const {
  return reading<Interface>(*this).id(&Interface::getReferencedCurve);
}

// Changes the reference alone. The start, middle and end parameters and the referenced point are
// not adjusted to the new curve here.
Plenk::ErrorStatus ZynDbCurveText::setReferencedCurve(ZynDbObjectId curve) {
  return changing(*this).setId(&Interface::setReferencedCurve, curve);
}

ZynDbObjectId ZynDbCurveText::referencedPoint() const {
  return reading<Interface>(*this).id(&Interface::getReferencedPoint);
}

Plenk::ErrorStatus ZynDbCurveText::setReferencedPoint(ZynDbObjectId point) {
  return changing(*this).setId(&Interface::setReferencedPoint, point);
}

double ZynDbCurveText::startPara() const { return reading<Interface>(*this).value(&Interface::getStartParam); }

// The start, middle and end parameters are set independently, and nothing here clamps them or
// keeps them in order. A caller that moves several of them has to see to their order.
Plenk::ErrorStatus ZynDbCurveText::setStartPara(double param) {
  return changing(*this).call(&Interface::setStartParam, param);
}

double ZynDbCurveText::middlePara() const { return reading<Interface>(*this).value(&Interface::getMiddleParam); }

Plenk::ErrorStatus ZynDbCurveText::setMiddlePara(double param) {
  return changing(*this).call(&Interface::setMiddleParam, param);
}

double ZynDbCurveText::endPara() const { return reading<Interface>(*this).value(&Interface::getEndParam); }

Plenk::ErrorStatus ZynDbCurveText::setEndPara(double param) {
  return changing(*this).call(&Interface::setEndParam, param);
}

short ZynDbCurveText::alignMode() const { return reading<Interface>(*this).value(&Interface::getAlignMode); }

// The mode is handed on as a bare number, with no check that it is a known one. The same holds for
// the convex side and the text direction.
Plenk::ErrorStatus ZynDbCurveText::setAlignMode(short mode) {
  return changing(*this).call(&Interface::setAlignMode, mode);
}

double ZynDbCurveText::spaceFactor() const { return reading<Interface>(*this).value(&Interface::getSpaceFactor); }

Plenk::ErrorStatus ZynDbCurveText::setSpaceFactor(double factor) {
  return changing(*this).call(&Interface::setSpaceFactor, factor);
}

double ZynDbCurveText::offsetDist() const { return reading<Interface>(*this).value(&Interface::getOffset); }

// The sign reaches the host unchanged, unlike in ZynDbCurve::getOffsetCurves, which turns it.
Plenk::ErrorStatus ZynDbCurveText::setOffsetDist(double distance) {
  return changing(*this).call(&Interface::setOffset, distance);
}

short ZynDbCurveText::convexDir() const { return reading<Interface>(*this).value(&Interface::getConvexSide); }

Plenk::ErrorStatus ZynDbCurveText::setConvexDir(short side) {
  return changing(*this).call(&Interface::setConvexSide, side);
}

short ZynDbCurveText::textDir() const { return reading<Interface>(*this).value(&Interface::getTextDirection); }

Plenk::ErrorStatus ZynDbCurveText::setTextDir(short direction) {
  return changing(*this).call(&Interface::setTextDirection, direction);
}

bool ZynDbCurveText::reverseChar() const { return reading<Interface>(*this).flag(&Interface::getReversedCharacters); }

// Uses setFlag because the property is a bool on this side, matching the flag call in the getter.
Plenk::ErrorStatus ZynDbCurveText::setReverseChar(bool reversed) {
  return writing<Interface>(*this).setFlag(&Interface::setReversedCharacters, reversed);
}
