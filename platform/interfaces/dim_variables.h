#pragma once

#include <cstdint>

// The 40 dimension variables. The dimension style record, the dimension, their interface and the host all declare their
// members from this one list. A row holds the getter, the setter, the form of the value, and the id under which a
// dimension overrides the variable. Lengths are millimetres of paper.

// clang-format off
#define ZYN_DIM_VARIABLE_LIST(SETTABLE, READ_ONLY)                                                                     \
  SETTABLE(dimadec,   setDimadec,   Integer,       30)          /* decimals of an angle */                             \
  READ_ONLY(dimalt,   none,         StrictSwitch,  kNoOverride) /* whether alternate units show */                     \
  SETTABLE(dimaltd,   setDimaltd,   Integer,       29)          /* decimals of a length */                             \
  SETTABLE(dimaltrnd, setDimaltrnd, Real,          kNoOverride) /* alternate units: rounding step */                   \
  SETTABLE(dimalttd,  setDimalttd,  Integer,       kNoOverride) /* alternate units: decimals of a tolerance */         \
  SETTABLE(dimalttz,  setDimalttz,  Zeros,         kNoOverride) /* alternate units: zeros dropped from a tolerance */  \
  SETTABLE(dimaltu,   setDimaltu,   Integer,       kNoOverride) /* alternate units: format */                          \
  SETTABLE(dimaltz,   setDimaltz,   Zeros,         kNoOverride) /* alternate units: zeros dropped */                   \
  SETTABLE(dimarcsym, setDimarcsym, Integer,       kNoOverride) /* the arc symbol: 0 before the text, 1 above it */    \
  SETTABLE(dimasz,    setDimasz,    Real,          15)          /* length of an arrowhead */                           \
  SETTABLE(dimatfit,  setDimatfit,  Integer,       kNoOverride) /* what moves out when text and arrows do not fit */   \
  SETTABLE(dimaunit,  setDimaunit,  Integer,       18)          /* angles: 0 degrees, 1 with minutes and seconds */    \
  SETTABLE(dimclrd,   setDimclrd,   Color,         20)          /* colour of the dimension line */                     \
  SETTABLE(dimclre,   setDimclre,   Color,         19)          /* colour of the extension lines */                    \
  SETTABLE(dimclrt,   setDimclrt,   Color,         22)          /* colour of the text */                               \
  SETTABLE(dimdle,    setDimdle,    Real,          kNoOverride) /* dimension line beyond the extension lines */        \
  SETTABLE(dimdsep,   setDimdsep,   Character,     kNoOverride) /* decimal separator */                                \
  SETTABLE(dimexe,    setDimexe,    Real,          kNoOverride) /* extension lines beyond the dimension line */        \
  SETTABLE(dimexo,    setDimexo,    Real,          kNoOverride) /* gap between a point and its extension line */       \
  SETTABLE(dimgap,    setDimgap,    Real,          0)           /* gap between the text and the dimension line */      \
  SETTABLE(dimjust,   setDimjust,   Integer,       9)           /* the text: 0 midway, 1 or 2 by that end */           \
  SETTABLE(dimlfac,   setDimlfac,   Factor,        21)          /* multiplies measured lengths */                      \
  SETTABLE(dimlunit,  setDimlunit,  Integer,       kNoOverride) /* format of lengths */                                \
  SETTABLE(dimrnd,    setDimrnd,    Factor,        kNoOverride) /* rounding step of lengths; 0 for none */             \
  SETTABLE(dimscale,  setDimscale,  Factor,        17)          /* multiplies all sizes and gaps */                    \
  SETTABLE(dimsd1,    setDimsd1,    Switch,        kNoOverride) /* hides the first half of the dimension line */       \
  SETTABLE(dimsd2,    setDimsd2,    Switch,        kNoOverride) /* hides the second half */                            \
  SETTABLE(dimse1,    setDimse1,    Switch,        kNoOverride) /* hides the first extension line */                   \
  SETTABLE(dimse2,    setDimse2,    Switch,        kNoOverride) /* hides the second */                                 \
  SETTABLE(dimtad,    setDimtad,    Integer,       4)           /* the text across the line: 0 on it, 1 above it */    \
  SETTABLE(dimtdec,   setDimtdec,   Integer,       kNoOverride) /* decimals of a tolerance */                          \
  SETTABLE(dimtfac,   setDimtfac,   Factor,        kNoOverride) /* height of a tolerance, in text heights */           \
  SETTABLE(dimtih,    setDimtih,    NumericSwitch, kNoOverride) /* keeps the text horizontal */                        \
  SETTABLE(dimtmove,  setDimtmove,  Integer,       37)          /* 1 ties a moved text to its line by a leader */      \
  SETTABLE(dimtofl,   setDimtofl,   Switch,        63)          /* draws the line between arrows that lie outside */   \
  SETTABLE(dimtolj,   setDimtolj,   Integer,       kNoOverride) /* text by a tolerance: 0 foot, 1 middle, 2 top */     \
  SETTABLE(dimtxsty,  setDimtxsty,  Lettering,     1)           /* text style */                                       \
  SETTABLE(dimtxt,    setDimtxt,    Real,          kNoOverride) /* text height */                                      \
  SETTABLE(dimtzin,   setDimtzin,   Zeros,         kNoOverride) /* zeros dropped from a tolerance */                   \
  SETTABLE(dimzin,    setDimzin,    Zeros,         kNoOverride) /* zeros dropped from a number */
// clang-format on

#define ZYN_SKIP_DIM_VARIABLE(getter, setter, Form, id)

/// Expands `ROW(getter, setter, Form, id)` for every variable, or for the 39 that have a setter.
#define ZYN_DIM_VARIABLES(ROW) ZYN_DIM_VARIABLE_LIST(ROW, ROW)
#define ZYN_SETTABLE_DIM_VARIABLES(ROW) ZYN_DIM_VARIABLE_LIST(ROW, ZYN_SKIP_DIM_VARIABLE)

/// The id of each variable's override, under the variable's name.
namespace zyn::dim_override {

/// For a variable that a dimension cannot override.
inline constexpr std::int32_t kNoOverride = -1;
/// The frame around the text, which is no variable of the list.
inline constexpr std::int32_t kTextFrame = 3;

#define ZYN_DIM_OVERRIDE_ID(getter, setter, Form, id) inline constexpr std::int32_t getter = id;
ZYN_DIM_VARIABLES(ZYN_DIM_OVERRIDE_ID)
#undef ZYN_DIM_OVERRIDE_ID

}  // namespace zyn::dim_override
