// Names and values of the text attributes of a constraint of the constraint modeler. Each text is its own name.
#pragma once

// The direction a distance constraint measures along: the first or second axis of its sketch, or none (the true
// distance).
constexpr const char* KyrCstAttr_Direction = "KyrCstAttr_Direction";
constexpr const char* KyrCstVal_Direction_1 = "KyrCstVal_Direction_1";
constexpr const char* KyrCstVal_Direction_2 = "KyrCstVal_Direction_2";
constexpr const char* KyrCstVal_Direction_None = "KyrCstVal_Direction_None";
// The side and orientation a distance constraint keeps between its two geometries, each a text attribute whose
// values are their own names.
constexpr const char* KyrCstAttr_Side = "KyrCstAttr_Side";
constexpr const char* KyrCstVal_Side_Positive = "KyrCstVal_Side_Positive";
constexpr const char* KyrCstVal_Side_Negative = "KyrCstVal_Side_Negative";
constexpr const char* KyrCstVal_Side_Undefined = "KyrCstVal_Side_Undefined";
constexpr const char* KyrCstAttr_Orientation = "KyrCstAttr_Orientation";
constexpr const char* KyrCstVal_Orient_Same = "KyrCstVal_Orient_Same";
constexpr const char* KyrCstVal_Orient_Opposite = "KyrCstVal_Orient_Opposite";
constexpr const char* KyrCstVal_Orient_Undefined = "KyrCstVal_Orient_Undefined";
// The type name of the feature behind a cylinder-radius constraint (KyrICstInternal).
constexpr const char* KyrCstVal_Type_CylinderRadius = "KyrCstVal_Type_CylinderRadius";
// The curve parameter of a constraint's first element (a real attribute).
constexpr const char* KyrCstAttr_Crv1Param = "KyrCstAttr_Crv1Param";
constexpr const char* KyrCstAttr_Crv2Param = "KyrCstAttr_Crv2Param";
